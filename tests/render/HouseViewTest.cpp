/*
 * Plays the house scene by a short script, draws frames and judges them by average colours,
 * triangle counts and layout rectangles instead of stored pictures. Most tests name the kind of
 * surface that a patch of the frame looks like, which leaves room for light and shading. The
 * others compare two moments of one game or hold the HUD against the edges of the frame.
 */
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "render/RenderedGame.h"
#include "support/CaseName.h"

#include <glm/gtc/constants.hpp>
#include <set>

namespace {

constexpr const char* kSkipIntro = "at 0.05 call Canvas/SkipPannel/SkipButton#Button.Click\n";
// From the spawn, down the hall towards the front door, looking a little down.
const std::string kDownTheHall = std::string(kSkipIntro) + "at 0.5 look 0 -10\n";

// Looks at every 97th pixel only. Since 97 does not divide the usual frame widths, the samples
// move across the columns from row to row. Alpha is left out, and a frame of one flat colour gives
// 1.
int distinctColors(const Frame& frame) {
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i + 3 < frame.rgba.size(); i += 4 * 97)
        seen.insert(static_cast<std::uint32_t>(frame.rgba[i]) << 16 |
                    static_cast<std::uint32_t>(frame.rgba[i + 1]) << 8 | frame.rgba[i + 2]);
    return static_cast<int>(seen.size());
}

TEST(HouseView, AfterTheIntroShowsTheFloorBelowAndTheWallsBeside) {
    RenderedGame game;
    game.open();
    game.play("GamePlay", kDownTheHall, 1.5);
    const Frame frame = game.draw();
    EXPECT_GT(distinctColors(frame), 20);
    const std::vector<std::string> kinds{"Floor", "Wall", "Door"};
    // The four numbers are fractions of the frame, left, top, right and bottom, so this patch is
    // low in the middle and the next one is at the left, above half height.
    EXPECT_EQ(game.nearestOf(frame.mean(0.4f, 0.85f, 0.6f, 0.95f), kinds), "Floor");
    EXPECT_EQ(game.nearestOf(frame.mean(0.15f, 0.35f, 0.3f, 0.5f), kinds), "Wall");
}

TEST(HouseView, ADoorsRegionChangesAsItOpens) {
    RenderedGame game;
    game.open();
    // The kitchen door stands to the right of the spawn; Interact opens it.
    game.play("GamePlay",
              std::string(kSkipIntro) +
                  "at 0.3 look 90 0\nat 0.5 press Interact\nat 0.55 release Interact\n",
              0.4);
    // Only 0.4 s have been played and the press comes at 0.5 s, so the door is still shut here.
    // Playing on for 1.6 s runs the press and gives the door time to swing.
    const Frame closed = game.draw();
    EXPECT_EQ(game.nearestOf(closed.mean(0.45f, 0.45f, 0.55f, 0.6f), {"Door", "Wall", "Floor"}),
              "Door");
    game.playOn(1.6);
    const Frame open = game.draw();
    const engine::Vec3 change =
        glm::abs(open.mean(0.45f, 0.45f, 0.55f, 0.6f) - closed.mean(0.45f, 0.45f, 0.55f, 0.6f));
    // Sums the change over the three channels, each from 0 to 255, for the same patch in both
    // frames.
    EXPECT_GT(change.x + change.y + change.z, 30.0f);
}

TEST(HouseView, TheGameOverPanelCoversTheFrame) {
    RenderedGame game;
    game.open();
    game.play("GamePlay", kDownTheHall, 1.0);
    // Switched on directly and drawn without playing on, so the test needs no lost game to reach
    // the panel.
    game.game.find("Canvas/GameOverPanel").setActive(true);
    const Frame frame = game.draw();
    const engine::Color panel =
        game.game.find("Canvas/GameOverPanel").getComponent<engine::Image>()->color;
    // The corners and a side of the middle row, clear of its title and buttons.
    for (const auto& [x, y] :
         {std::pair{0.02f, 0.02f}, {0.98f, 0.02f}, {0.2f, 0.5f}, {0.02f, 0.98f}, {0.98f, 0.98f}}) {
        // A small square around the point, 2% of the frame each way; the outermost points at 0.02
        // and 0.98 keep it inside the frame.
        const engine::Vec3 seen = frame.mean(x - 0.01f, y - 0.01f, x + 0.01f, y + 0.01f);
        // Whatever lies under it, the panel's own colour is most of each pixel.
        EXPECT_NEAR(seen.x, panel.x * 255.0f, 255.0f * (1.0f - panel.w) + 2.0f) << x << "," << y;
        EXPECT_NEAR(seen.y, panel.y * 255.0f, 255.0f * (1.0f - panel.w) + 2.0f) << x << "," << y;
        EXPECT_NEAR(seen.z, panel.z * 255.0f, 255.0f * (1.0f - panel.w) + 2.0f) << x << "," << y;
    }
}

TEST(HouseView, TheMotherAheadOfTheCameraIsDrawnInHerColours) {
    RenderedGame game;
    game.open();
    game.play("GamePlay", kSkipIntro, 1.0);
    engine::SceneObject& mother = game.game.find("Mother");
    mother.setActive(true);
    // A step down the hall from the spawn, facing the boy.
    mother.setPosition({13.2f, 0.0f, 9.5f});
    // A quarter turn about the y axis turns +z to +x, back up the hall towards the spawn.
    mother.setRotation(glm::angleAxis(glm::half_pi<float>(), engine::Vec3(0, 1, 0)));
    const Frame frame = game.draw();
    const std::vector<std::string> kinds{"Mother", "Skin", "Wall", "Floor", "Door"};
    // The lower patch falls on her clothes and the one just above the middle on bare skin, so both
    // of her colours must be drawn and at the right height.
    EXPECT_EQ(game.nearestOf(frame.mean(0.47f, 0.75f, 0.53f, 0.9f), kinds), "Mother");
    EXPECT_EQ(game.nearestOf(frame.mean(0.48f, 0.42f, 0.52f, 0.48f), kinds), "Skin");
}

// The house's walls are batched once, when it starts, and go with it.
TEST(HouseView, TheStaticBatchFollowsTheSceneThatStarted) {
    RenderedGame game;
    game.open();
    game.play("GamePlay", kSkipIntro, 0.5);
    const render::FrameStats house = game.view.render(game.world.engine());
    // Drawing again must not add the batch a second time.
    EXPECT_EQ(house.triangles, game.view.render(game.world.engine()).triangles);
    game.game.enter("PunishmentLevel", 2);
    const render::FrameStats punishment = game.view.render(game.world.engine());
    // If the house's batch outlived its scene, the count could not fall below half.
    EXPECT_LT(punishment.triangles, house.triangles / 2);
    game.game.enter("GamePlay", 2);
    // Coming back must give the very same count: a smaller one would mean that the batch was not
    // built again, a larger one that an old batch was still drawn.
    EXPECT_EQ(game.view.render(game.world.engine()).triangles, house.triangles);
}

struct Aspect {
    const char* name;
    int width;
    int height;
};

class HudAspect : public ::testing::TestWithParam<Aspect> {};

// The playing HUD's images and texts lie inside the frame, and the key bar, top left,
// shows its colour where the layout puts it.
TEST_P(HudAspect, KeepsTheHudInsideTheFrame) {
    const Aspect aspect = GetParam();
    RenderedGame game;
    game.open(aspect.width, aspect.height);
    game.play("GamePlay", kDownTheHall, 1.0);
    engine::SceneObject& keyBar = game.game.find("Canvas/Key");
    // Switched on after the play, so the bar is there for the draw and the layout whatever the
    // game has shown so far.
    keyBar.setActive(true);
    const Frame frame = game.draw();
    const engine::Vec2 size(static_cast<float>(aspect.width), static_cast<float>(aspect.height));
    const engine::UiLayout layout(size);
    int shown = 0;
    for (const auto& object : game.world.scene().objects()) {
        const auto* text = object->getComponent<engine::Text>();
        // An empty text draws nothing, so its rectangle may lie anywhere unless the object also
        // has an image.
        const bool shownText = text && !text->text.empty();
        if (!object->activeInHierarchy() || (!object->getComponent<engine::Image>() && !shownText))
            continue;
        const engine::ScreenRect rect = layout.rectOf(*object);
        EXPECT_GE(rect.min.x, 0.0f) << object->path();
        EXPECT_GE(rect.min.y, 0.0f) << object->path();
        EXPECT_LE(rect.max().x, size.x) << object->path();
        EXPECT_LE(rect.max().y, size.y) << object->path();
        ++shown;
    }
    // Without this, a HUD that showed nothing would pass, as the loop would have checked nothing.
    EXPECT_GE(shown, 4);
    const engine::ScreenRect bar = layout.rectOf(keyBar);
    // The pixel at the middle of the bar's rectangle, which ties the layout's numbers to what was
    // really drawn there.
    const engine::Vec3 seen = frame.at(static_cast<int>(bar.min.x + bar.size.x * 0.5f),
                                       static_cast<int>(bar.min.y + bar.size.y * 0.5f));
    EXPECT_EQ(game.nearestOf(seen, {"Key", "Wall", "Floor", "Door"}), "Key");
}

INSTANTIATE_TEST_SUITE_P(Frames, HudAspect,
                         ::testing::Values(Aspect{"wide 16 by 9", 1280, 720},
                                           Aspect{"four by three", 1024, 768},
                                           Aspect{"ultrawide 21 by 9", 2520, 1080}),
                         CaseName());

} // namespace
