/*
 * Loads a scene file whose one panel carries seven engine components and checks that the registry
 * gives each the name its JSON entry used, in file order.
 */
#include "engine/EngineComponents.h"

#include "SceneFileFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

TEST_F(SceneFileTest, engineComponentsAreNamedInSceneFilesByTheirClassNames) {
    auto& registry = engine::ComponentRegistry::instance();
    // Called twice: a repeated registration has to leave the registry intact, as both the load and
    // the names below depend on it.
    engine::registerEngineComponents(registry);
    engine::registerEngineComponents(registry);
    addSceneFile("Menu", R"({"objects": [{"name": "Panel", "components": [
        {"type": "AudioSource", "clip": "Door", "loop": true},
        {"type": "Animator", "parameters": [{"name": "open", "type": "bool"}]},
        {"type": "LegacyAnimation", "clips": [{"name": "idle", "length": 1.0, "loop": true}]},
        {"type": "Image"}, {"type": "Text"}, {"type": "Slider"},
        {"type": "Button", "onClick": [{"target": "Panel#Image", "operation": "Show"}]}]}]})");
    // The lookups below dereference their results unchecked, so the test has to end here if the
    // load failed.
    ASSERT_EQ(world.engine().scenes().startNow("Menu"), "");

    const engine::SceneObject& panel = *world.scene().find("Panel");
    std::vector<std::string> names;
    for (const auto& component : panel.components())
        names.push_back(registry.nameOf(*component));
    EXPECT_EQ(names, (std::vector<std::string>{"AudioSource", "Animator", "LegacyAnimation",
                                               "Image", "Text", "Slider", "Button"}));
    const engine::Button& button = *panel.getComponent<engine::Button>();
    ASSERT_EQ(button.onClick.size(), 1u);
    // "Panel#Image" names an object and a component on it, so the target must be this very Image.
    EXPECT_EQ(button.onClick[0].target.get(), panel.getComponent<engine::Image>());
}

} // namespace
