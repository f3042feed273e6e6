#pragma once

namespace engine {
class Engine;
class SceneObject;
class Settings;
} // namespace engine

namespace desktop {

// The live inspector's window: the time scale, the stored settings, and the
// running scenes' objects with each component's fields, all editable in
// place. Needs a current ImGui frame; knows nothing of the window under it.
class InspectorPanel {
public:
    void draw(engine::Engine& engine);

private:
    static void timeScale(engine::Engine& engine);
    static void settings(engine::Settings& settings);
    static void object(engine::SceneObject& object);
    static void components(engine::SceneObject& object);
};

} // namespace desktop
