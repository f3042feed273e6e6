/*
 * Carries a component's requests to the scene and the engine systems around it. Switching it on or
 * off goes through its scene, which decides which hooks run, while sequences and delayed calls go
 * to the engine's scheduler with this component as their owner. All of that is reached through
 * object_, which is still null while a constructor runs, so such calls belong in awake or later.
 */
#include "engine/object/Component.h"

#include "engine/log/Log.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/object/SequenceScheduler.h"
#include "engine/object/Systems.h"
#include "engine/reflection/ComponentRegistry.h"
#include "engine/reflection/Operations.h"

namespace engine {

Component::Component() : handle_(Handle::acquire()) {
}

Component::~Component() {
    handle_.release();
}

Systems& Component::engine() const {
    return object_->engine();
}

Time& Component::time() const {
    return engine().time();
}

Settings& Component::settings() const {
    return engine().settings();
}

// The bit changes first because Scene::activate reads it before calling onEnable. With the object
// inactive or the scene not started, only the bit changes, and the hooks wait until the scene
// activates the component.
void Component::setEnabled(bool enabled) {
    if (this->enabled() == enabled) return;
    setState(kEnabled, enabled);
    if (!object_->activeInHierarchy() || !object_->scene().started()) return;
    if (enabled)
        object_->scene().activate(*this);
    else
        object_->scene().deactivate(*this);
}

bool Component::isActiveAndEnabled() const {
    return runnable();
}

SequenceHandle Component::startSequence(Sequence sequence, std::string_view name) {
    // Only the object's state counts here: a disabled component on an active object can still
    // start a sequence.
    if (!object_->activeInHierarchy()) {
        Log::warning("Sequence {} could not start: {} is inactive", name, object_->path());
        return {};
    }
    return engine().sequences().start(*this, std::move(sequence), name);
}

SequenceHandle Component::startSequence(std::string_view name) {
    Sequence body = Operations::makeSequence(*this, name);
    if (!body) {
        Log::warning("{} has no sequence {}", ComponentRegistry::instance().nameOf(*this), name);
        return {};
    }
    return startSequence(std::move(body), name);
}

void Component::stopSequence(SequenceHandle sequence) {
    engine().sequences().stop(sequence);
}

void Component::stopSequence(std::string_view name) {
    engine().sequences().stop(*this, name);
}

void Component::stopAllSequences() {
    engine().sequences().stopAll(*this);
}

void Component::invoke(std::string_view operation, float delay) {
    // A type's table never changes, so the call is found now; a name it
    // cannot call without an argument warns when the call is due, as a call
    // by name does.
    std::function<void(Component&)> call;
    // The fallback copies the name into a string, because the caller's view may be gone when the
    // delay ends.
    const BoundOperation* bound = Operations::find(*this, operation);
    if (bound && bound->kind == ArgKind::None)
        call = [bound](Component& self) { bound->call(self, {}); };
    else
        call = [name = std::string(operation)](Component& self) { Operations::call(self, name); };
    engine().sequences().invoke(*this, std::move(call), delay);
}

} // namespace engine
