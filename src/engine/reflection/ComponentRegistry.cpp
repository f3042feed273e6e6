/*
 * Maps names to factories and, the other way, C++ types to names, in one registry shared by the
 * whole program.
 */
#include "engine/reflection/ComponentRegistry.h"

#include "engine/reflection/Describable.h"

namespace engine {

ComponentRegistry& ComponentRegistry::instance() {
    // Built on first use, so it is ready whenever a caller registers a type.
    static ComponentRegistry registry;
    return registry;
}

Component* ComponentRegistry::create(std::string_view name, SceneObject& object) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : &it->second(object);
}

bool ComponentRegistry::contains(std::string_view name) const {
    return factories_.find(name) != factories_.end();
}

std::string ComponentRegistry::nameOf(const Describable& component) const {
    // typeid sees the object's most derived type, so a subclass that was not itself registered
    // gets "Component", not its base's name.
    auto it = names_.find(std::type_index(typeid(component)));
    return it == names_.end() ? "Component" : it->second;
}

} // namespace engine
