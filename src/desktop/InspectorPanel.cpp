/*
 * Draws the inspector's window afresh each frame from the engine's current state. Each widget
 * edits a local copy, and a setter is called only when the widget reports a change, so looking at
 * a value does not write it. Scenes are walked from their root objects down, and a closed tree
 * node skips everything beneath it. Component fields are the exception to the copies: FieldEditor
 * edits them in place.
 */
#include "desktop/InspectorPanel.h"

#include "desktop/FieldEditor.h"
#include "engine/Engine.h"
#include "engine/math/Euler.h"
#include "engine/object/Component.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/ComponentRegistry.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"

#include <imgui.h>
#include <imgui_stdlib.h>
#include <string>
#include <variant>

namespace desktop {

namespace {

constexpr float kMaxTimeScale = 4.0f;
const ImVec4 kInactive{0.55f, 0.55f, 0.55f, 1.0f};

} // namespace

void InspectorPanel::draw(engine::Engine& engine) {
    ImGui::SetNextWindowSize(ImVec2(420.0f, 560.0f), ImGuiCond_FirstUseEver);
    // Begin returns false when the window is collapsed, yet End must be called either way.
    if (ImGui::Begin("Inspector")) {
        timeScale(engine);
        if (ImGui::CollapsingHeader("Stored settings")) settings(engine.settings());
        if (ImGui::CollapsingHeader("Scenes", ImGuiTreeNodeFlags_DefaultOpen))
            engine.scenes().forEachScene([](engine::Scene& scene) {
                // The address serves as the id, so scenes of the same name open and close
                // separately.
                if (!ImGui::TreeNode(&scene, "%s", scene.name().c_str())) return;
                for (const auto& root : scene.objects())
                    if (!root->parent()) object(*root);
                ImGui::TreePop();
            });
    }
    ImGui::End();
}

void InspectorPanel::timeScale(engine::Engine& engine) {
    float scale = engine.time().timeScale();
    if (ImGui::SliderFloat("time scale", &scale, 0.0f, kMaxTimeScale))
        engine.time().setTimeScale(scale);
}

void InspectorPanel::settings(engine::Settings& settings) {
    // Copied first: an edit writes the store the loop walks.
    const engine::Settings::Values entries = settings.entries();
    for (const auto& [key, stored] : entries) {
        engine::Settings::Value value = stored;
        bool edited = false;
        // At most one of the three matches the stored type. The widget edits the copy, and the
        // setter of that same type stores it below.
        if (auto* i = std::get_if<int>(&value)) edited = ImGui::InputInt(key.c_str(), i);
        if (auto* f = std::get_if<float>(&value)) edited = ImGui::DragFloat(key.c_str(), f, 0.01f);
        if (auto* s = std::get_if<std::string>(&value)) edited = ImGui::InputText(key.c_str(), s);
        if (!edited) continue;
        if (auto* i = std::get_if<int>(&value)) settings.setInt(key, *i);
        if (auto* f = std::get_if<float>(&value)) settings.setFloat(key, *f);
        if (auto* s = std::get_if<std::string>(&value)) settings.setString(key, *s);
    }
}

void InspectorPanel::object(engine::SceneObject& object) {
    // Push and pop test the same state and must stay balanced, so both come before the checkbox
    // that can change it.
    if (!object.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, kInactive);
    const bool open = ImGui::TreeNode(&object, "%s", object.name().c_str());
    if (!object.activeInHierarchy()) ImGui::PopStyleColor();
    if (!open) return;
    bool active = object.activeSelf();
    if (ImGui::Checkbox("active", &active)) object.setActive(active);
    engine::Vec3 position = object.localPosition();
    if (ImGui::DragFloat3("position", &position.x, 0.01f)) object.setLocalPosition(position);
    // Degrees are worked out anew from the stored rotation each frame, so after an edit the
    // numbers may settle on another set of angles for the same rotation.
    engine::Vec3 degrees = engine::toEulerDegrees(object.localRotation());
    if (ImGui::DragFloat3("rotation", &degrees.x, 0.5f))
        object.setLocalRotation(engine::fromEulerDegrees(degrees));
    components(object);
    for (engine::SceneObject* child : object.children())
        InspectorPanel::object(*child);
    ImGui::TreePop();
}

void InspectorPanel::components(engine::SceneObject& object) {
    const auto& registry = engine::ComponentRegistry::instance();
    for (const auto& component : object.components()) {
        // The component's address is the id, which keeps two components of one type on the same
        // object apart.
        if (!ImGui::TreeNode(component.get(), "#%s", registry.nameOf(*component).c_str())) continue;
        bool enabled = component->enabled();
        if (ImGui::Checkbox("enabled", &enabled)) component->setEnabled(enabled);
        FieldEditor editor;
        // The component describes its fields to the editor, which draws a widget for each as it is
        // visited.
        editor.describe(*component);
        ImGui::TreePop();
    }
}

} // namespace desktop
