#pragma once

#include "engine/reflection/Describer.h"

#include <optional>
#include <string_view>

namespace engine {

class Describable;

// An operation as its type binds it: the argument kind it takes and the call.
struct BoundOperation {
    ArgKind kind;
    OperationThunk call;
};

// A component's described operations and sequences, found by name in a table
// built once per component type.
class Operations {
public:
    // Calls `name` with `arg`; false (and a warning in the log) when the
    // component has no such operation or it takes another argument kind.
    static bool call(Describable& component, std::string_view name, const OperationArg& arg = {});
    // Null when the component has no operation of that name; what it finds
    // stays valid, so a caller may keep it.
    static const BoundOperation* find(Describable& component, std::string_view name);
    static std::optional<ArgKind> argKind(Describable& component, std::string_view name);
    // The body of the named sequence, not yet started; empty when unknown.
    static Sequence makeSequence(Describable& component, std::string_view name);
};

} // namespace engine
