/*
 * Splits text into an object path and a type name, then searches by them anew on every call:
 * resolve looks for the object first, then for the component on it, and a miss in either gives
 * null.
 */
#include "app/ComponentPath.h"

#include "engine/object/Component.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/ComponentRegistry.h"

namespace app {

std::optional<ComponentPath> ComponentPath::parse(std::string_view text) {
    // The first '#' splits, so "A#B#C" gives the path "A" and the type "B#C".
    const std::size_t hash = text.find('#');
    if (hash == std::string_view::npos || hash == 0 || hash + 1 == text.size()) return std::nullopt;
    return ComponentPath(std::string(text.substr(0, hash)), std::string(text.substr(hash + 1)));
}

engine::SceneObject* ComponentPath::findObject(const engine::SceneManager& scenes) const {
    if (engine::Scene* running = scenes.active())
        if (engine::SceneObject* object = running->find(objectPath_)) return object;
    // Reached also when a scene is running but lacks the path, so an object in the running scene
    // hides a kept one.
    return scenes.kept().find(objectPath_);
}

engine::Component* ComponentPath::findComponent(const engine::SceneObject& object) const {
    const auto& registry = engine::ComponentRegistry::instance();
    for (const auto& component : object.components())
        if (registry.nameOf(*component) == type_) return component.get();
    return nullptr;
}

engine::Component* ComponentPath::resolve(const engine::SceneManager& scenes) const {
    engine::SceneObject* object = findObject(scenes);
    return object ? findComponent(*object) : nullptr;
}

} // namespace app
