#pragma once

#include "engine/scene/Describer.h"

#include <optional>
#include <string_view>

namespace engine {

class Component;

// A component's described operations and sequences, found by name.
class Operations {
public:
    // Calls `name` with `arg`; false (and a warning in the log) when the
    // component has no such operation or it takes another argument kind.
    static bool call(Component& component, std::string_view name, const OperationArg& arg = {});
    static std::optional<ArgKind> argKind(Component& component, std::string_view name);
    // The body of the named sequence, not yet started; empty when unknown.
    static Sequence makeSequence(Component& component, std::string_view name);
};

} // namespace engine
