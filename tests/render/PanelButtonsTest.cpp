#include "engine/content/SceneCatalog.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "render/AtlasBitmap.h"
#include "render/Font.h"
#include "render/RenderedGame.h"
#include "render/TextLayout.h"
#include "support/CaseName.h"

#include <string>
#include <string_view>

namespace {

struct PanelCase {
    const char* name;
    const char* scene;
    const char* panel;
};

class PanelButtons : public ::testing::TestWithParam<PanelCase> {};

// Shown, each button of the panel stands out from it, inside the frame, with
// its label in light pixels on its plate.
TEST_P(PanelButtons, ShowEachButtonWithItsLabel) {
    RenderedGame game;
    game.open();
    game.play(GetParam().scene, "at 0.05 call Canvas/SkipPannel/SkipButton#Button.Click\n", 1.0);
    engine::SceneObject& panel = game.game.find(GetParam().panel);
    // Has to come before the draw and the loop, since the loop passes over buttons that are not
    // active in the hierarchy.
    panel.setActive(true);
    const Frame frame = game.draw();
    const engine::UiLayout layout(engine::Vec2(1280, 720));
    int buttons = 0;
    for (const auto& object : game.world.scene().objects()) {
        if (!object->activeInHierarchy() || !object->getComponent<engine::Button>()) continue;
        // Only direct children of the panel count; a button nested deeper would not be checked.
        if (object->parent() != &panel) continue;
        ++buttons;
        const engine::ScreenRect rect = layout.rectOf(*object);
        EXPECT_GE(rect.min.x, 0.0f) << object->path();
        EXPECT_LE(rect.max().x, 1280.0f) << object->path();
        EXPECT_GT(rect.size.x * rect.size.y, 1000.0f) << object->path();
        // A fifth of the frame is 184320 pixels, so a button stretched over the whole panel or
        // frame by a wrong layout fails.
        EXPECT_LT(rect.size.x * rect.size.y, 1280.0f * 720.0f * 0.2f) << object->path();
        int light = 0;
        for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max().y); ++y)
            for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max().x); ++x)
                if (glm::all(glm::greaterThan(frame.at(x, y), engine::Vec3(200.0f)))) ++light;
        EXPECT_GT(light, 100) << object->path() << " shows no label";
        // The mean takes in the label's pixels along with the plate's.
        const engine::Vec3 plate = frame.mean(rect.min.x / 1280.0f, rect.min.y / 720.0f,
                                              rect.max().x / 1280.0f, rect.max().y / 720.0f);
        // Samples one pixel 30 left of and 4 above the button's top left corner. For a button at
        // (500, 300) that is (470, 296), which has to fall inside the frame and on the panel, not
        // on a neighbouring button.
        const engine::Vec3 around =
            frame.at(static_cast<int>(rect.min.x) - 30, static_cast<int>(rect.min.y) - 4);
        EXPECT_GT(glm::distance(plate, around), 15.0f) << object->path() << " lost in its panel";
    }
    // Fails a panel whose buttons were moved or renamed away, for which the loop would check
    // nothing.
    EXPECT_GT(buttons, 0);
}

// The pause and settings cases use two separate paths one letter apart, Canvas/PausePannel and
// Canvas/PausePanel, so neither spelling can be changed without the scene.
INSTANTIATE_TEST_SUITE_P(
    Shipped, PanelButtons,
    ::testing::Values(PanelCase{"game over", "GamePlay", "Canvas/GameOverPanel"},
                      PanelCase{"pause", "GamePlay", "Canvas/PausePannel"},
                      PanelCase{"settings", "GamePlay", "Canvas/PausePanel"},
                      PanelCase{"win", "GamePlay", "Canvas/GameWinPanel"},
                      PanelCase{"level complete", "GamePlay", "Canvas/LevelCompletePanel"},
                      PanelCase{"level failed", "GamePlay", "Canvas/LevelFailedPanel"},
                      PanelCase{"caught at the back door", "PunishmentLevel",
                                "Canvas/CaughtPanel"}),
    CaseName());

// The plates that carry no sign of their own; an icon button's sprite is its sign.
bool isPlainPlate(const std::string& sprite) {
    // The names must match in full; any other sprite, even one that starts with "button", is taken
    // for a sign and needs no label.
    return sprite == "button" || sprite == "plate";
}

// A button with no face of its own is the whole screen: a click or tap anywhere.
bool coversItsCanvas(const engine::RectTransform& rect) {
    return rect.anchorMin == engine::Vec2(0.0f) && rect.anchorMax == engine::Vec2(1.0f) &&
           rect.offset == engine::Vec2(0.0f) && rect.size == engine::Vec2(0.0f);
}

// Room left on either side of a label, so that it reads as on its plate.
constexpr float kMargin = 4.0f;

// A caption's key form with the key put in, as the window puts it in.
std::string withKey(std::string keyText, std::string_view key) {
    if (const auto at = keyText.find("{key}"); at != std::string::npos) keyText.replace(at, 5, key);
    return keyText;
}

class ShippedButtonLooks : public ::testing::TestWithParam<const char*> {};

// Whether shown now or later, a button has a place, a plate or a sign, and a
// plain plate has a label on it.
TEST_P(ShippedButtonLooks, HaveAPlaceAPlateAndALabelOrASign) {
    RenderedGame game;
    game.game.enter(GetParam());
    int buttons = 0;
    for (const auto& object : game.world.scene().objects()) {
        if (!object->getComponent<engine::Button>()) continue;
        ++buttons;
        const auto* image = object->getComponent<engine::Image>();
        const auto* rect = object->getComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << object->path();
        if (!image) {
            EXPECT_TRUE(coversItsCanvas(*rect)) << object->path() << " has no face";
            continue;
        }
        EXPECT_GE(image->color.w, 0.5f) << object->path();
        EXPECT_FALSE(image->sprite.empty()) << object->path();
        if (!isPlainPlate(image->sprite)) continue;
        bool labelled = false;
        for (const engine::SceneObject* child : object->children())
            if (const auto* text = child->getComponent<engine::Text>(); text && !text->text.empty())
                labelled = true;
        EXPECT_TRUE(labelled) << object->path() << " has a plain plate and no label";
    }
    EXPECT_GT(buttons, 0);
}

// Laid out at the reference size, a button's label stays on its plate, as
// its scene says it and as a desktop shows it: no line comes within a few
// pixels of its sides and the lines do not spill over its top or bottom.
TEST_P(ShippedButtonLooks, KeepTheirLabelsOnTheirPlates) {
    RenderedGame game;
    game.game.enter(GetParam());
    render::AtlasBitmap atlas{1100, 1100};
    render::Font font;
    ASSERT_FALSE(
        font.load(engine::SceneCatalog::defaultAssetsDir() / "fonts" / "DejaVuSans.ttf", atlas));
    const render::TextLayout layout(font);
    const engine::UiLayout screen(engine::Vec2(1280, 720));
    for (const auto& object : game.world.scene().objects()) {
        if (!object->getComponent<engine::Button>()) continue;
        for (const engine::SceneObject* child : object->children()) {
            const auto* label = child->getComponent<engine::Text>();
            if (!label) continue;
            const engine::ScreenRect rect = screen.rectOf(*child);
            const auto size = static_cast<float>(label->fontSize);
            // A caption that names its key is checked as a desktop shows it too.
            for (const std::string& shown : {label->text, withKey(label->keyText, "Space")}) {
                const auto lines = layout.lines(shown, size, rect.size.x, label->wrap);
                for (const std::string_view line : lines)
                    EXPECT_LE(font.width(line, size), rect.size.x - 2 * kMargin)
                        << child->path() << ": " << line;
                EXPECT_LE(font.lineHeight(size) * static_cast<float>(lines.size()), rect.size.y)
                    << child->path();
            }
        }
    }
}

// Each scene runs through both tests above, so a scene added here must have at least one button.
INSTANTIATE_TEST_SUITE_P(Scenes, ShippedButtonLooks,
                         ::testing::Values("GamePlay", "PunishmentLevel", "Title", "LoadScene",
                                           "MainMenuSelection", "CharacterSelection"),
                         CaseName());

} // namespace
