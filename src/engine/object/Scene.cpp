/*
 * Owns the objects of a scene and drives their components. Starting wakes and enables the active
 * ones and then starts them; each frame hook afterwards runs over its own HookList. Destroying and
 * removing only queue a request, which flushDestroyed carries out at the end of start, after each
 * hook pass and in the destructor. Components are owned by their objects, so the raw pointers held
 * here must be dropped before those objects are freed.
 */
#include "engine/object/Scene.h"

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/SequenceScheduler.h"
#include "engine/object/Systems.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace engine {

Scene::Scene(Systems& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {
}

Scene::~Scene() {
    // Roots are enough, since destroySubtree reaches the children. Flushing here lets onDisable
    // and onDestroy run while the scene's members still exist.
    for (const auto& object : objects_)
        if (!object->parent()) requestDestroy(*object);
    flushDestroyed();
}

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& object = *objects_.back();
    if (parent) object.setParent(parent, false);
    return object;
}

SceneObject* Scene::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    // For "House/Doors/Door3" the root name is "House" and the rest "Doors/Door3", taken one name
    // at a time. When the rest is not found under one root, the next root of the same name is
    // tried.
    for (const auto& object : objects_) {
        if (object->parent() || object->name() != rootName) continue;
        SceneObject* current = object.get();
        std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
        while (current && !rest.empty()) {
            const std::size_t next = rest.find('/');
            current = current->findChild(rest.substr(0, next));
            rest = next == std::string_view::npos ? "" : rest.substr(next + 1);
        }
        if (current) return current;
    }
    return nullptr;
}

SceneObject* Scene::findWithTag(std::string_view tag) const {
    for (const auto& object : objects_)
        if (object->activeInHierarchy() && object->tag() == tag) return object.get();
    return nullptr;
}

void Scene::start() {
    started_ = true;
    // An awake may add components, or move its object to the kept scene.
    std::vector<SceneObject*> starting;
    // These pointers outlast a growing or shrinking objects_, because each object is its own
    // allocation and destruction waits for the flush.
    starting.reserve(objects_.size());
    for (const auto& object : objects_)
        starting.push_back(object.get());
    for (SceneObject* object : starting)
        if (object->activeInHierarchy())
            for (std::size_t i = 0; i < object->components().size(); ++i)
                activate(*object->components()[i]);
    startPending();
    flushDestroyed();
}

void Scene::startPending() {
    // Walked by index up to the old size: a start may add components and so reallocate the vector.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& c = *components_[i];
        if (c.started() || !c.awoken_ || !c.runnable()) continue;
        c.setState(Component::kStarted, true);
        c.start();
    }
}

template <void (Component::*Hook)()> void Scene::runHook(HookList& hooked, std::uint8_t idleBit) {
    // For update the mask is 1 + 2 + 4 + 8 = 15 and ready is 7. A state of 7 runs the hook, one
    // with the 8 set is dropped after the pass, and 3 is runnable but not yet started.
    const std::uint8_t mask = Component::kRunnable | Component::kStarted | idleBit;
    const std::uint8_t ready = Component::kRunnable | Component::kStarted;
    // Components added during the pass wait for the next frame.
    const std::size_t count = hooked.size();
    hooked.lookOver();
    bool idleFound = false;
    for (std::size_t i = hooked.first(); i < count; i = hooked.next(i)) {
        Component& c = hooked[i];
        const std::uint8_t state = c.state_ & mask;
        if (state == ready) {
            (c.*Hook)();
        } else if (state & idleBit) {
            idleFound = true;
        } else if (Hook == &Component::update && c.runnable()) {
            // A component's start runs just before its first update.
            c.setState(Component::kStarted, true);
            c.start();
            // The start may have switched off its own component or object.
            if (c.runnable()) c.update();
        }
    }
    // Erased only after the pass, as erasing earlier would shift the indices it walks by.
    if (idleFound)
        hooked.eraseIf([idleBit](const Component* c) { return (c->state_ & idleBit) != 0; });
    flushDestroyed();
}

void Scene::update() {
    runHook<&Component::update>(updating_, Component::kIdleUpdate);
}

void Scene::lateUpdate() {
    runHook<&Component::lateUpdate>(lateUpdating_, Component::kIdleLateUpdate);
}

void Scene::onGui() {
    runHook<&Component::onGui>(drawing_, Component::kIdleGui);
}

void Scene::drawDebug(DebugShapes& shapes) const {
    for (const Component* component : components_)
        if (component->runnable()) component->drawDebug(shapes);
}

void Scene::componentAdded(Component& component) {
    components_.push_back(&component);
    // Joins all three lists whatever it overrides; the first call of an empty base hook marks it
    // idle, and that pass drops it.
    for (HookList* hooked : {&updating_, &lateUpdating_, &drawing_})
        hooked->add(component);
    if (started_ && component.object().activeInHierarchy()) activate(component);
}

void Scene::activate(Component& component) {
    if (!component.awoken_) {
        // Set before the call, so that an activation from within awake does not wake the component
        // twice.
        component.awoken_ = true;
        component.awake();
    }
    // Tested after awake, which may have disabled the component or deactivated its object.
    // enableCalled_ pairs each onEnable with one onDisable.
    if (component.enabled() && !component.enableCalled_ && component.object().activeInHierarchy()) {
        component.enableCalled_ = true;
        component.onEnable();
    }
}

void Scene::deactivate(Component& component) {
    if (!component.enableCalled_) return;
    component.enableCalled_ = false;
    component.onDisable();
}

void Scene::requestDestroy(SceneObject& object) {
    object.destroyPending_ = true;
    destroyRequests_.push_back(&object);
}

void Scene::requestRemove(Component& component) {
    if (component.removePending_) return;
    component.removePending_ = true;
    removeRequests_.push_back(&component);
}

void Scene::retire(Component& component) {
    // A component can be both removed and destroyed with its object; its last hooks still run
    // once. One that never woke gets no onDestroy.
    if (component.retired_) return;
    component.retired_ = true;
    deactivate(component);
    if (component.awoken_) component.onDestroy();
}

void Scene::destroySubtree(SceneObject& object) {
    object.destroyPending_ = true;
    // Children retire before the components of their parent.
    for (SceneObject* child : object.children_)
        destroySubtree(*child);
    for (const auto& component : object.components_)
        retire(*component);
}

void Scene::flushDestroyed() {
    // The hooks run by retire may request more. Each queue is emptied into a batch first, so new
    // requests land in the member queue and are met by this loop or its next round.
    while (!destroyRequests_.empty() || !removeRequests_.empty()) {
        std::unordered_set<const Component*> goneComponents;
        std::unordered_set<const SceneObject*> goneObjects;

        for (Component* component : std::exchange(removeRequests_, {})) {
            retire(*component);
            goneComponents.insert(component);
        }
        for (SceneObject* object : std::exchange(destroyRequests_, {})) {
            // Already gone when requested twice, or when an ancestor came earlier in the batch.
            if (goneObjects.contains(object)) continue;
            destroySubtree(*object);
            std::vector<SceneObject*> stack{object};
            while (!stack.empty()) {
                SceneObject* o = stack.back();
                stack.pop_back();
                goneObjects.insert(o);
                for (const auto& c : o->components_)
                    goneComponents.insert(c.get());
                stack.insert(stack.end(), o->children_.begin(), o->children_.end());
            }
            if (object->parent_) std::erase(object->parent_->children_, object);
        }

        // One pass over the sequences for the whole batch, not one per component.
        engine_.sequences().stopAll(goneComponents);
        // The lists let go of the pointers first; the erasures from the objects and from objects_
        // below free the components.
        const auto gone = [&](const Component* c) { return goneComponents.contains(c); };
        std::erase_if(components_, gone);
        for (HookList* hooked : {&updating_, &lateUpdating_, &drawing_})
            hooked->eraseIf(gone);
        for (const auto& object : objects_) {
            if (goneObjects.contains(object.get())) continue;
            std::erase_if(object->components_,
                          [&](const auto& c) { return goneComponents.contains(c.get()); });
        }
        std::erase_if(objects_, [&](const auto& o) { return goneObjects.contains(o.get()); });
    }
}

// Moves ownership and list entries without calling a lifecycle hook: the flags for awake, enable
// and start travel with each component, so nothing wakes again.
void Scene::adopt(Scene& from, SceneObject& root) {
    if (&from == this) return;
    std::vector<SceneObject*> moving{&root};
    // The vector grows as it is walked, so children, grandchildren and so on are all reached.
    for (std::size_t i = 0; i < moving.size(); ++i)
        moving.insert(moving.end(), moving[i]->children_.begin(), moving[i]->children_.end());
    const std::unordered_set<const SceneObject*> movingSet(moving.begin(), moving.end());

    if (root.parent_) {
        std::erase(root.parent_->children_, &root);
        root.parent_ = nullptr;
        root.poseChanged();
    }
    for (auto& owned : from.objects_) {
        if (!movingSet.contains(owned.get())) continue;
        owned->scene_ = this;
        objects_.push_back(std::move(owned));
    }
    // Moving the owners out left null entries behind.
    std::erase(from.objects_, nullptr);
    const auto movingOver = [&movingSet](const Component* c) {
        return movingSet.contains(c->object_);
    };
    // Copied before erasing, and in their old order, so the moved components run after this
    // scene's own in the same sequence as before.
    std::ranges::copy_if(from.components_, std::back_inserter(components_), movingOver);
    std::erase_if(from.components_, movingOver);
    updating_.takeFrom(from.updating_, movingOver);
    lateUpdating_.takeFrom(from.lateUpdating_, movingOver);
    drawing_.takeFrom(from.drawing_, movingOver);
}

} // namespace engine
