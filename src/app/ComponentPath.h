#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Component;
class SceneManager;
class SceneObject;
} // namespace engine

namespace app {

// "House/Doors/Door3#Door": a component named by its object's path and its
// registered type. It is looked up afresh each time, as objects come and go
// with the scenes.
class ComponentPath {
public:
    // None unless `text` is PATH#Component with both parts non-empty.
    static std::optional<ComponentPath> parse(std::string_view text);

    const std::string& objectPath() const { return objectPath_; }
    const std::string& type() const { return type_; }
    std::string text() const { return objectPath_ + '#' + type_; }

    // The object at the path in the running scene, else among the objects
    // kept across scenes; null when neither has it.
    engine::SceneObject* findObject(const engine::SceneManager& scenes) const;
    // The object's first component of the type; null when absent.
    engine::Component* findComponent(const engine::SceneObject& object) const;
    engine::Component* resolve(const engine::SceneManager& scenes) const;

private:
    ComponentPath(std::string objectPath, std::string type)
        : objectPath_(std::move(objectPath)), type_(std::move(type)) {}

    std::string objectPath_;
    std::string type_;
};

} // namespace app
