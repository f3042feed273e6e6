/*
 * Keeps an object's place in the hierarchy, its transform, its active state and its components.
 * Moving an object marks the world poses below it stale, and a later read composes them through
 * the parents. Active changes run down the children and reach the scene component by component.
 * Adding, removing and destroying are reported to the scene, which owns the follow-up work.
 */
#include "engine/object/SceneObject.h"

#include "engine/object/Component.h"
#include "engine/object/Scene.h"

#include <algorithm>

namespace engine {

namespace {
std::uint32_t nextInstanceId() {
    static std::uint32_t counter = 0;
    return ++counter;
}
} // namespace

SceneObject::SceneObject(Scene& scene, std::string name)
    : handle_(Handle::acquire()), instanceId_(nextInstanceId()), scene_(&scene),
      name_(std::move(name)) {
    // A slot the table already covers keeps its count instead of starting again at zero.
    if (poseVersions_.size() <= handle_.slot()) poseVersions_.resize(handle_.slot() + 1);
}

SceneObject::~SceneObject() {
    // Components go while the handle is still held, and before the object's other members.
    components_.clear();
    handle_.release();
}

Systems& SceneObject::engine() const {
    return scene_->engine();
}

void SceneObject::setLayer(int layer) {
    const int clamped = std::clamp(layer, 0, 31);
    // Compared after clamping, so asking for layer 40 on an object already at 31 counts as no
    // change.
    if (clamped != layer_) ++layerChanges_;
    layer_ = clamped;
}

std::string SceneObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root has no parent to switch it off, so it is treated as if under an active one.
    updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::updateActiveInHierarchy(bool parentActive) {
    const bool active = parentActive && activeSelf_;
    // The children depend on this object only through this value, so when it stays the same the
    // whole subtree can be skipped.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    // By index: an awake may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].get();
        component->setState(Component::kObjectActive, active);
        if (active) {
            scene_->activate(*component);
        } else {
            scene_->deactivate(*component);
            // Sequences end here for good; activating the object again does not bring them back.
            component->stopAllSequences();
        }
    }
    for (SceneObject* child : children_)
        child->updateActiveInHierarchy(active);
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_ || parent == this) return;
    // Read before relinking, since composing a stale pose goes through the current parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    poseChanged();
    // World (5, 0, 0) under an unrotated parent at (2, 0, 0) becomes local (3, 0, 0). Without this
    // the local pose stays and the object shifts to wherever the new parent puts it.
    if (keepWorldPose) {
        setPosition(worldPosition);
        setRotation(worldRotation);
    }
    updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

SceneObject* SceneObject::findChild(std::string_view name) const {
    for (SceneObject* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

void SceneObject::setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    poseChanged();
}

void SceneObject::setLocalRotation(const Quat& q) {
    localRotation_ = q;
    poseChanged();
}

// A stale pose's subtree is stale, and each of its objects got a new version
// when it went stale: no one has read their poses since.
void SceneObject::poseChanged() {
    if (worldStale_) return;
    ++poseVersions_[handle_.slot()];
    worldStale_ = true;
    for (SceneObject* child : children_)
        child->poseChanged();
}

void SceneObject::composeWorldPose() const {
    if (parent_) {
        // Asking the parent refreshes it as well, so a fresh pose has fresh ancestors;
        // poseChanged() relies on this when it stops at a stale object.
        worldRotation_ = parent_->rotation() * localRotation_;
        worldPosition_ = parent_->position() + parent_->rotation() * localPosition_;
    } else {
        worldRotation_ = localRotation_;
        worldPosition_ = localPosition_;
    }
    worldStale_ = false;
}

void SceneObject::setPosition(const Vec3& p) {
    // Undoes composeWorldPose(): with a parent at (2, 0, 0) turned 90 degrees about Y, world (2,
    // 0, -3) gives local (3, 0, 0).
    setLocalPosition(parent_ ? glm::inverse(parent_->rotation()) * (p - parent_->position()) : p);
}

void SceneObject::setRotation(const Quat& q) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vec3 SceneObject::forward() const {
    return rotation() * Vec3(0.0f, 0.0f, 1.0f);
}

Component& SceneObject::attach(std::unique_ptr<Component> component) {
    // Owner and active state are set before the scene hears of the component, so its callbacks can
    // use both.
    component->object_ = this;
    component->setState(Component::kObjectActive, activeInHierarchy_);
    components_.push_back(std::move(component));
    Component& added = *components_.back();
    scene_->componentAdded(added);
    return added;
}

void SceneObject::removeComponent(Component& component) {
    scene_->requestRemove(component);
}

void SceneObject::destroy() {
    // The flag lets repeated calls queue only one request.
    if (destroyPending_) return;
    destroyPending_ = true;
    scene_->requestDestroy(*this);
}

} // namespace engine
