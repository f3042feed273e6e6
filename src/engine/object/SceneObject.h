#pragma once

#include "engine/math/Math.h"
#include "engine/memory/Handle.h"
#include "engine/memory/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Scene;
class Systems;

// An object of a scene: name, tag, layer, active flag, a transform in a
// parent/child hierarchy, and the components that give it behaviour.
class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const Handle& handle() const { return handle_; }
    std::uint32_t instanceId() const { return instanceId_; }
    Scene& scene() const { return *scene_; }
    Systems& engine() const;

    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer);
    // Grows whenever any object's layer changes.
    static std::uint32_t layerChanges() { return layerChanges_; }
    // "House/Doors/Door3": the names from the root down.
    std::string path() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Transform. World values are composed through the parents on demand.
    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    void setParent(SceneObject* parent, bool keepWorldPose = true);
    SceneObject* findChild(std::string_view name) const;

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    void setLocalPosition(const Vec3& p);
    void setLocalRotation(const Quat& q);
    // Inline, as the many readers of a pose nobody moved should not pay a call.
    Vec3 position() const {
        if (worldStale_) composeWorldPose();
        return worldPosition_;
    }
    Quat rotation() const {
        if (worldStale_) composeWorldPose();
        return worldRotation_;
    }
    void setPosition(const Vec3& p);
    void setRotation(const Quat& q);
    Vec3 forward() const;
    // Grows whenever the world pose may have changed. Kept in one table by
    // handle slot, so that a physics step can ask after every collider's
    // object without reading the objects.
    static std::uint32_t poseVersion(std::uint32_t slot) { return poseVersions_[slot]; }

    template <class T> T& addComponent();
    template <class T> T* getComponent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Destruction and removal take effect once the running callback returns.
    void removeComponent(Component& component);
    void destroy();
    bool destroyPending() const { return destroyPending_; }

private:
    friend class Scene;

    Component& attach(std::unique_ptr<Component> component);
    void poseChanged();
    // Composes a stale world pose through the parents.
    void composeWorldPose() const;
    void updateActiveInHierarchy(bool parentActive);

    Handle handle_;
    std::uint32_t instanceId_;
    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_ = kIdentity;
    // The world pose, composed through the parents when first asked after a
    // change; a stale pose's whole subtree is stale too.
    mutable Vec3 worldPosition_{0.0f};
    mutable Quat worldRotation_ = kIdentity;
    mutable bool worldStale_ = true;
    std::vector<std::unique_ptr<Component>> components_;
    static inline std::vector<std::uint32_t> poseVersions_;
    static inline std::uint32_t layerChanges_ = 0;
};

template <class T> T& SceneObject::addComponent() {
    return static_cast<T&>(attach(std::make_unique<T>()));
}

template <class T> T* SceneObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
}

} // namespace engine
