#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine {
class Component;
class Describer;
} // namespace engine

namespace kit {

// An operation without argument bound in the scene file, as a button's
// binding is: the component and the name of its operation.
struct BoundAction {
    engine::Ref<engine::Component> target;
    std::string operation;

    void describe(engine::Describer& d);
    // Calls the operation; a warning naming `owner` when it cannot.
    void invoke(std::string_view owner) const;
};

} // namespace kit
