#include "engine/animation/Animator.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Describer.h"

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

void Animator::describe(Describer& d) {
    d.field("parameters", parameters);
}

void Animator::awake() {
    for (const Parameter& parameter : parameters)
        if (std::find(kTypes.begin(), kTypes.end(), parameter.type) == kTypes.end())
            Log::warning("Animator on {}: parameter '{}' has unknown type '{}'", object().path(),
                         parameter.name, parameter.type);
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
    return first != parameters.end() && first->type == type;
}

template <class T> T Animator::read(std::string_view name, std::string_view type) const {
    if (!declared(name, type)) return T{};
    const auto value = values_.find(name);
    if (value == values_.end()) return T{};
    const T* typed = std::get_if<T>(&value->second);
    return typed ? *typed : T{};
}

template <class T> void Animator::write(std::string_view name, std::string_view type, T value) {
    if (declared(name, type)) values_.insert_or_assign(std::string(name), Value{value});
}

} // namespace engine
