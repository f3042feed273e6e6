/*
 * Loads a scene file that holds one component of each listed type and checks both directions of
 * the registry: names in the file create the components, and the components give the same names
 * back. It then looks at a few fields to see that values and references arrived.
 */
#include "engine/EngineComponents.h"

#include "engine/content/SceneFileFixture.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

TEST_F(SceneFileTest, engineComponentsAreNamedInSceneFilesByTheirClassNames) {
    auto& registry = engine::ComponentRegistry::instance();
    // Registered twice on purpose: a second call must neither fail nor change the names.
    engine::registerEngineComponents(registry);
    engine::registerEngineComponents(registry);
    addSceneFile("Menu", R"({"objects": [{"name": "Panel", "components": [
        {"type": "AudioSource", "clip": "Door", "loop": true},
        {"type": "Animator", "parameters": [{"name": "open", "type": "bool"}]},
        {"type": "LegacyAnimation", "clips": [{"name": "idle", "length": 1.0, "loop": true}]},
        {"type": "Image"}, {"type": "Text"}, {"type": "Slider"},
        {"type": "Button", "onClick": [{"target": "Panel#Image", "operation": "Show"}]},
        {"type": "SpriteRenderer", "sprite": "Dust", "color": [1, 0.1, 1, 0.3]},
        {"type": "ParticleEffect", "duration": 2.5, "loop": true}]}]})");
    // An empty reason means that the scene started; otherwise the failure shows the reason.
    ASSERT_EQ(world.engine().scenes().startNow("Menu").reason(), "");

    const engine::SceneObject& panel = *world.scene().find("Panel");
    std::vector<std::string> names;
    for (const auto& component : panel.components())
        names.push_back(registry.nameOf(*component));
    // The order is checked too: components stay as the file lists them.
    EXPECT_EQ(names, (std::vector<std::string>{"AudioSource", "Animator", "LegacyAnimation",
                                               "Image", "Text", "Slider", "Button",
                                               "SpriteRenderer", "ParticleEffect"}));
    const engine::Button& button = *panel.getComponent<engine::Button>();
    ASSERT_EQ(button.onClick.size(), 1u);
    // The text "Panel#Image" has to become a pointer to this very image, not just to one of the
    // same type.
    EXPECT_EQ(button.onClick[0].target.get(), panel.getComponent<engine::Image>());
    const engine::SpriteRenderer& sprite = *panel.getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite.sprite, "Dust");
    EXPECT_EQ(sprite.color, engine::Color(1.0f, 0.1f, 1.0f, 0.3f));
    const engine::ParticleEffect& effect = *panel.getComponent<engine::ParticleEffect>();
    EXPECT_EQ(effect.duration, 2.5f);
    EXPECT_TRUE(effect.loop);
}

} // namespace
