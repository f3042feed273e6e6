/*
 * Turns a binding written as text into a call on a live component. The call resolves the target,
 * then the operation's name, then the argument, each step needing the one before; the first that
 * fails logs a warning and nothing is called.
 */
#include "engine/object/OperationBinding.h"

#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/platform/NumberText.h"
#include "engine/reflection/ComponentRegistry.h"
#include "engine/reflection/Describer.h"
#include "engine/reflection/Operations.h"

#include <cmath>
#include <optional>

namespace engine {

namespace {

// The argument as the kind its operation takes; none when it does not read
// as that kind.
std::optional<OperationArg> parseArgument(ArgKind kind, const std::string& text) {
    switch (kind) {
    case ArgKind::None:
        // Leftover text is refused rather than ignored.
        if (text.empty()) return OperationArg{};
        return std::nullopt;
    case ArgKind::Int:
        if (auto value = parseNumber<int>(text)) return OperationArg{*value};
        return std::nullopt;
    case ArgKind::Float:
        // A number that reads as infinity or NaN is refused too.
        if (auto value = parseNumber<float>(text); value && std::isfinite(*value))
            return OperationArg{*value};
        return std::nullopt;
    case ArgKind::Bool:
        // Only these exact spellings count: "True" and "1" are refused.
        if (text == "true" || text == "false") return OperationArg{text == "true"};
        return std::nullopt;
    case ArgKind::String:
        return OperationArg{text};
    }
    return std::nullopt;
}

} // namespace

void OperationBinding::describe(Describer& d) {
    d.field("target", target);
    d.field("operation", operation);
    d.field("argument", argument);
}

bool OperationBinding::call(std::string_view owner) const {
    Component* component = target.get();
    if (!component) {
        Log::warning("{}: the binding of {} has no target", owner, operation);
        return false;
    }
    const BoundOperation* bound = Operations::find(*component, operation);
    if (!bound) {
        Log::warning("{}: {} has no operation {}", owner,
                     ComponentRegistry::instance().nameOf(*component), operation);
        return false;
    }
    // Parsed anew on each call, because the kind is known only once the operation is found.
    const std::optional<OperationArg> parsed = parseArgument(bound->kind, argument);
    if (!parsed) {
        Log::warning("{}: {}.{} cannot take the argument \"{}\"", owner,
                     ComponentRegistry::instance().nameOf(*component), operation, argument);
        return false;
    }
    bound->call(*component, *parsed);
    // True says that the operation was called, not how it went.
    return true;
}

} // namespace engine
