#pragma once

#include "engine/memory/BlockPool.h"
#include "engine/memory/Handle.h"
#include "engine/reflection/Describable.h"
#include "engine/refusal/Refusal.h"
#include "engine/sequence/Sequence.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Collider;
class DebugShapes;
class SceneObject;
class Settings;
class Systems;
class Time;
struct Collision;

// Behaviour attached to a SceneObject. The engine drives the lifecycle:
// awake, onEnable, start, update, lateUpdate, onGui, onDisable, onDestroy.
class Component : public Describable {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    static void* operator new(std::size_t size) { return BlockPool::allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        BlockPool::release(block, size);
    }

    const Handle& handle() const { return handle_; }
    SceneObject& object() const { return *object_; }
    // The systems of the engine that runs this component.
    Systems& engine() const;
    Time& time() const;
    Settings& settings() const;

    bool enabled() const { return (state_ & kEnabled) != 0; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // None when the fields a scene file filled make sense together and with
    // the rest of the scene, else "<field>: <reason>". Asked once the whole
    // file is filled, before anything of it runs: a refused file never starts.
    virtual Refusal checkFields() const { return Refusal::none(); }

    // Sequences owned by this component; they stop when its object becomes
    // inactive or is destroyed, not when the component is disabled.
    SequenceHandle startSequence(Sequence sequence, std::string_view name = {});
    SequenceHandle startSequence(std::string_view name);
    void stopSequence(SequenceHandle sequence);
    void stopSequence(std::string_view name);
    void stopAllSequences();
    // Calls the described operation `operation` after `delay` scaled seconds.
    void invoke(std::string_view operation, float delay);

    // What the debug view shows of this component; asked only while it is on.
    virtual void drawDebug(DebugShapes& /*shapes*/) const {}

    static WaitSeconds wait(float seconds) { return WaitSeconds{seconds}; }
    static WaitNextFrame nextFrame() { return {}; }
    static WaitUntil waitUntil(std::function<bool()> predicate) {
        return WaitUntil{std::move(predicate)};
    }

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The engine's own empty hooks mark themselves idle, so the frame loop
    // stops calling the hooks a component does not override (and contacts
    // stop telling it of stays).
    virtual void update() { state_ |= kIdleUpdate; }
    virtual void lateUpdate() { state_ |= kIdleLateUpdate; }
    virtual void onGui() { state_ |= kIdleGui; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // Contacts of this object's colliders, after the physics step that found
    // them; `other` is the collider of the other object.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) { state_ |= kIdleTriggerStay; }
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}

private:
    friend class SceneObject;
    friend class Scene;
    friend class ContactTracker;
    friend class HookList;

    // What the frame loop tests, packed so that one load and compare decide.
    enum : std::uint8_t {
        kEnabled = 1,
        kObjectActive = 2,
        kStarted = 4,
        kIdleUpdate = 8,
        kIdleLateUpdate = 16,
        kIdleGui = 32,
        kIdleTriggerStay = 64,
        kRunnable = kEnabled | kObjectActive,
    };
    bool runnable() const { return (state_ & kRunnable) == kRunnable; }
    bool started() const { return (state_ & kStarted) != 0; }
    void setState(std::uint8_t bits, bool on) {
        const bool wasRunnable = runnable();
        state_ = on ? (state_ | bits) : (state_ & ~bits);
        if (!wasRunnable && runnable()) ++wakings_;
    }
    // How many times a component of the run has been switched on.
    static std::uint64_t wakings() { return wakings_; }

    Handle handle_;
    SceneObject* object_ = nullptr;
    // kObjectActive mirrors the owner's active-in-hierarchy state.
    std::uint8_t state_ = kEnabled;
    static inline std::uint64_t wakings_ = 0;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool removePending_ = false;
    bool retired_ = false;
};

} // namespace engine
