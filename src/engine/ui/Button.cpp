#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Operations.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

template <class Number> std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// The binding's argument as the kind its operation takes; none when it
// does not read as that kind.
std::optional<OperationArg> parseArgument(ArgKind kind, const std::string& text) {
    switch (kind) {
    case ArgKind::None:
        if (text.empty()) return OperationArg{};
        return std::nullopt;
    case ArgKind::Int:
        if (auto value = parseNumber<int>(text)) return OperationArg{*value};
        return std::nullopt;
    case ArgKind::Float:
        if (auto value = parseNumber<float>(text); value && std::isfinite(*value))
            return OperationArg{*value};
        return std::nullopt;
    case ArgKind::Bool:
        if (text == "true" || text == "false") return OperationArg{text == "true"};
        return std::nullopt;
    case ArgKind::String:
        return OperationArg{text};
    }
    return std::nullopt;
}

} // namespace

void Button::Binding::describe(Describer& d) {
    d.field("target", target);
    d.field("operation", operation);
    d.field("argument", argument);
}

void Button::describe(Describer& d) {
    d.field("onClick", onClick);
    d.field("interactable", interactable);
    d.operation("Click", &Button::click);
}

void Button::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    // A bound operation may change this list; the click runs what was bound.
    const std::vector<Binding> bindings = onClick;
    for (const Binding& binding : bindings)
        call(binding);
}

void Button::call(const Binding& binding) const {
    Component* target = binding.target.get();
    if (!target) {
        Log::warning("Button {}: the binding of {} has no target", object().path(),
                     binding.operation);
        return;
    }
    const std::string type = ComponentRegistry::instance().nameOf(*target);
    const std::optional<ArgKind> kind = Operations::argKind(*target, binding.operation);
    if (!kind) {
        Log::warning("Button {}: {} has no operation {}", object().path(), type, binding.operation);
        return;
    }
    const std::optional<OperationArg> argument = parseArgument(*kind, binding.argument);
    if (!argument) {
        Log::warning("Button {}: {}.{} cannot take the argument \"{}\"", object().path(), type,
                     binding.operation, binding.argument);
        return;
    }
    Operations::call(*target, binding.operation, *argument);
}

} // namespace engine
