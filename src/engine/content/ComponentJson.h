#pragma once

#include <string>

namespace engine {

class Component;

// A component's described fields as one line of JSON, in declaration order,
// in the forms a scene file gives them: {"volume":0.5,"loop":true,"clip":"BG"}.
// Rotations are Euler degrees, clips their names, references "path" or
// "path#Type", and a reference to nothing (or to something destroyed) null.
class ComponentJson {
public:
    static std::string fields(Component& component);
};

} // namespace engine
