/*
 * Runs the inspector's ImGui drawing over shipped levels rendered offscreen. The fixture opens the
 * game's view first, because ImGui's OpenGL backend needs a current GL context, and each test puts
 * its widgets between beginFrame and endFrame. One test walks the field editor over the loaded
 * components; the other compares the frame's colours with and without the panel.
 */
#include "desktop/InspectorPanel.h"

#include "desktop/FieldEditor.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "render/RenderedGame.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// ImGui on the offscreen view's context, with no window under it.
class InspectorOverGame : public ::testing::Test {
protected:
    void SetUp() override {
        game.open(kWidth, kHeight);
        ImGui::CreateContext();
        // With no file name ImGui neither loads nor saves window layout, so an earlier run cannot
        // move the windows here.
        ImGui::GetIO().IniFilename = nullptr;
        ASSERT_TRUE(ImGui_ImplOpenGL3_Init("#version 330 core"));
    }
    void TearDown() override {
        // The backend keeps its state in the ImGui context, so it has to go first.
        ImGui_ImplOpenGL3_Shutdown();
        ImGui::DestroyContext();
    }
    void beginFrame() {
        ImGuiIO& io = ImGui::GetIO();
        // No platform backend fills these in, and ImGui needs a time step above zero.
        io.DisplaySize = ImVec2(kWidth, kHeight);
        io.DeltaTime = 1.0f / 60.0f;
        ImGui_ImplOpenGL3_NewFrame();
        ImGui::NewFrame();
    }
    void endFrame() {
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    }

    RenderedGame game;
};

// Every field of every component of the shipped levels has a widget.
TEST_F(InspectorOverGame, EditsEveryFieldOfTheShippedLevels) {
    for (const char* level : {"GamePlay", "PunishmentLevel"}) {
        game.play(level, "", 0.5);
        beginFrame();
        ImGui::Begin("fields");
        int described = 0;
        game.world.engine().scenes().forEachScene([&](engine::Scene& scene) {
            for (const auto& object : scene.objects())
                for (const auto& component : object->components()) {
                    // The component's address keeps equal field labels in different components
                    // from sharing one widget ID.
                    ImGui::PushID(component.get());
                    desktop::FieldEditor editor;
                    editor.describe(*component);
                    ImGui::PopID();
                    ++described;
                }
        });
        ImGui::End();
        endFrame();
        EXPECT_GT(described, 100) << level;
    }
}

TEST_F(InspectorOverGame, DrawsItsWindowOverTheFrame) {
    game.play("GamePlay", "", 0.5);
    const Frame plain = game.draw();
    game.view.renderer().draw(game.world.engine(), kWidth, kHeight);
    beginFrame();
    // In this corner the window covers the region whose mean colour is compared below.
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    desktop::InspectorPanel panel;
    panel.draw(game.world.engine());
    endFrame();
    const Frame inspected{kWidth, kHeight, game.view.pixels()};
    const engine::Vec3 change =
        glm::abs(inspected.mean(0.02f, 0.02f, 0.3f, 0.3f) - plain.mean(0.02f, 0.02f, 0.3f, 0.3f));
    EXPECT_GT(change.x + change.y + change.z, 20.0f);
}

} // namespace
