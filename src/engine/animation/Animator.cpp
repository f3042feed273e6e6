/*
 * Holds named parameter values and a play clock that fires timed events. Waking and rewinding both
 * copy the events into a sorted schedule, and each update advances the clock and calls whatever it
 * has reached. The public setters and getters share one gate, which compares the name and type
 * with the declared parameters before touching the stored values.
 */
#include "engine/animation/Animator.h"

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "engine/time/Duration.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::array<std::string_view, 4> kTypes{"bool", "float", "int", "trigger"};

} // namespace

void Animator::Parameter::describe(Describer& d) {
    d.field("name", name);
    d.field("type", type);
}

void Animator::Event::describe(Describer& d) {
    d.field("time", time);
    binding.describe(d);
    d.field("onlyWhile", onlyWhile);
}

void Animator::describe(Describer& d) {
    d.field("parameters", parameters);
    d.field("events", events);
    d.operation("Rewind", &Animator::Rewind);
}

void Animator::awake() {
    // This only warns. A parameter of unknown type matches none of the setters, so it can't be
    // set.
    for (const Parameter& parameter : parameters)
        if (std::find(kTypes.begin(), kTypes.end(), parameter.type) == kTypes.end())
            Log::warning("Animator on {}: parameter '{}' has unknown type '{}'", object().path(),
                         parameter.name, parameter.type);
    arm();
}

void Animator::update() {
    if (schedule_.empty()) {
        // Nothing to call back: the engine drops the idle hook from its frames.
        Component::update();
        return;
    }
    clock_ += time().deltaTime();
    fireReached();
}

void Animator::Rewind() {
    clock_ = 0.0;
    // The count tells fireReached that one of its own calls rewound the animation.
    ++rewinds_;
    arm();
}

void Animator::arm() {
    schedule_ = events;
    // The copy is sorted, so the public list keeps its order, and the stable sort keeps that order
    // among equal times.
    std::stable_sort(schedule_.begin(), schedule_.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    next_ = 0;
}

void Animator::fireReached() {
    const std::uint32_t rewinds = rewinds_;
    // If the clock goes from 0.4 to 1.1 with events at 0.5, 1.0 and 2.0, the first two fire now
    // and next_ stops at the third.
    while (next_ < schedule_.size() && durationElapsed(clock_, schedule_[next_].time)) {
        // A rewind from the call refills the schedule under it.
        const Event event = schedule_[next_++];
        // The event is already behind next_, so one skipped here is not tried again until a
        // rewind, even if its parameter turns true later.
        if (!event.onlyWhile.empty() && !getBool(event.onlyWhile)) continue;
        event.binding.call("Animator on " + object().path());
        // An event that stops, hides or rewinds the animation ends this frame's run.
        if (rewinds_ != rewinds || !isActiveAndEnabled()) return;
    }
}

void Animator::setBool(std::string_view name, bool value) {
    write(name, "bool", value);
}

void Animator::setFloat(std::string_view name, float value) {
    write(name, "float", value);
}

void Animator::setInteger(std::string_view name, int value) {
    write(name, "int", value);
}

void Animator::setTrigger(std::string_view name) {
    // Triggers are stored as bools; the declared type alone keeps setBool and getBool away from
    // them.
    write(name, "trigger", true);
}

void Animator::resetTrigger(std::string_view name) {
    write(name, "trigger", false);
}

bool Animator::getBool(std::string_view name) const {
    return read<bool>(name, "bool");
}

float Animator::getFloat(std::string_view name) const {
    return read<float>(name, "float");
}

int Animator::getInteger(std::string_view name) const {
    return read<int>(name, "int");
}

bool Animator::triggerSet(std::string_view name) const {
    return read<bool>(name, "trigger");
}

bool Animator::declared(std::string_view name, std::string_view type) const {
    // The first declaration of a name decides its type.
    const auto first = std::find_if(parameters.begin(), parameters.end(),
                                    [name](const Parameter& p) { return p.name == name; });
    // If a name is declared as float and then again as int, setFloat works and setInteger is
    // ignored.
    return first != parameters.end() && first->type == type;
}

// An undeclared name, another type and a value never set all give T{}, that is false or 0.
template <class T> T Animator::read(std::string_view name, std::string_view type) const {
    if (!declared(name, type)) return T{};
    const auto value = values_.find(name);
    if (value == values_.end()) return T{};
    // The parameter list is public and can change after a value was stored, so the stored type is
    // checked as well.
    const T* typed = std::get_if<T>(&value->second);
    return typed ? *typed : T{};
}

template <class T> void Animator::write(std::string_view name, std::string_view type, T value) {
    if (declared(name, type)) values_.insert_or_assign(std::string(name), Value{value});
}

} // namespace engine
