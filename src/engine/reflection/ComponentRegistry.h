#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Component;
class Describable;
class SceneObject;

// Component types by the names scene files and traces use for them.
class ComponentRegistry {
public:
    using Factory = std::function<Component&(SceneObject&)>;

    static ComponentRegistry& instance();

    template <class T> void add(std::string name);
    // Null when no type of that name is registered.
    Component* create(std::string_view name, SceneObject& object) const;
    bool contains(std::string_view name) const;
    // The registered name of `component`'s type, "Component" for others.
    std::string nameOf(const Describable& component) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
    std::unordered_map<std::type_index, std::string> names_;
};

template <class T> void ComponentRegistry::add(std::string name) {
    names_[std::type_index(typeid(T))] = name;
    // Generic, so that only the file that registers a type needs the object
    // model whole.
    factories_[std::move(name)] = [](auto& object) -> Component& {
        return object.template addComponent<T>();
    };
}

} // namespace engine
