#pragma once

#include "engine/memory/Ref.h"

#include <string>
#include <string_view>

namespace engine {

class Component;
class Describer;

// An operation bound in the scene file: the component, the name of its
// operation and the argument as written, read as the kind the operation
// takes (none, an int, a float, true or false, or the text itself).
struct OperationBinding {
    Ref<Component> target;
    std::string operation;
    // Braced, so that code binds an argument-less operation as {target, operation}.
    std::string argument{};

    void describe(Describer& d);
    // Calls the operation; false, and a warning naming `owner`, when the
    // target is gone, has no such operation or cannot take the argument.
    bool call(std::string_view owner) const;
};

} // namespace engine
