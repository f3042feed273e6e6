#pragma once

#include "engine/object/HookList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class DebugShapes;
class SceneObject;
class Systems;

// The objects of one loaded scene, in scene-file order, and the lifecycle
// that drives their components.
class Scene {
public:
    Scene(Systems& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Systems& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool started() const { return started_; }

    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    // "House/Doors/Door3", from a root object down.
    SceneObject* find(std::string_view path) const;
    // The first active object with `tag`.
    SceneObject* findWithTag(std::string_view tag) const;

    // Awake and onEnable of every active component, then every start.
    void start();
    void update();
    void lateUpdate();
    void onGui();
    // What the running components show of themselves in the debug view.
    void drawDebug(DebugShapes& shapes) const;
    // Applies the destructions and removals requested since the last flush.
    void flushDestroyed();
    // Moves `root` and everything under it into this scene.
    void adopt(Scene& from, SceneObject& root);

private:
    friend class Component;
    friend class SceneObject;

    void componentAdded(Component& component);
    void activate(Component& component);
    void deactivate(Component& component);
    void requestDestroy(SceneObject& object);
    void requestRemove(Component& component);
    void retire(Component& component);
    void destroySubtree(SceneObject& object);
    void startPending();
    template <void (Component::*Hook)()> void runHook(HookList& hooked, std::uint8_t idleBit);

    Systems& engine_;
    std::string name_;
    int buildIndex_;
    bool started_ = false;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    // Every component in scene order, and those whose hooks still run.
    std::vector<Component*> components_;
    HookList updating_;
    HookList lateUpdating_;
    HookList drawing_;
    std::vector<SceneObject*> destroyRequests_;
    std::vector<Component*> removeRequests_;
};

} // namespace engine
