#include "engine/animation/LegacyAnimation.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Gui.h"
#include "render/RenderedGame.h"
#include "render/SceneRenderer.h"
#include "support/CaseName.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <glm/gtc/constants.hpp>
#include <optional>
#include <sstream>

namespace {

constexpr const char* kSkipIntro = "at 0.05 call Canvas/SkipPannel/SkipButton#Button.Click\n";
// In the hall, a step from the spawn, looking down it at the front door.
const engine::Vec3 kHallEye{14.5f, 1.5f, 8.5f};
const engine::Vec3 kFrontDoor{0.0f, 1.0f, 8.5f};

// The world alone: the HUD's crosshair would cover the middle of the frame.
// The HUD hidden before a frame is drawn, its immediate marks (the stealth
// cues of the frame before) with it.
void hideHud(RenderedGame& game) {
    game.game.find("Canvas").setActive(false);
    game.world.engine().gui().beginPass();
}

float brightness(const engine::Vec3& color) {
    return (color.x + color.y + color.z) / 3.0f;
}

float difference(const Frame& a, const Frame& b, float left, float top, float right, float bottom) {
    const engine::Vec3 d =
        glm::abs(a.mean(left, top, right, bottom) - b.mean(left, top, right, bottom));
    return d.x + d.y + d.z;
}

// The rows of the frame's middle column whose pixel is nearest one of `wanted` among `kinds`.
std::vector<int> rowsOf(const RenderedGame& game, const Frame& frame,
                        const std::vector<std::string>& wanted,
                        const std::vector<std::string>& kinds) {
    std::vector<int> rows;
    for (int y = 0; y < frame.height; ++y)
        if (std::ranges::count(wanted, game.nearestOf(frame.at(frame.width / 2, y), kinds)))
            rows.push_back(y);
    return rows;
}

struct FigureCase {
    const char* name;
    const char* path;
    // Degrees about y; 180 faces the boy, who looks along +z at it.
    float yaw;
    float headHeight;
    const char* headCentre;
    const char* body;
};

class FigureView : public ::testing::TestWithParam<FigureCase> {};

// A figure a metre and a bit ahead: its head in the middle of the frame shows
// a face or the back of its head as it faces, and its body's colour lies below.
TEST_P(FigureView, showsItsHeadAboveItsBodyTurnedAsItFaces) {
    const FigureCase c = GetParam();
    RenderedGame game;
    game.open();
    game.play("GamePlay", kSkipIntro, 1.0);
    engine::SceneObject& figure = game.game.find(c.path);
    figure.setActive(true);
    figure.setPosition({14.5f, 0.0f, 10.8f});
    figure.setRotation(glm::angleAxis(glm::radians(c.yaw), engine::Vec3(0, 1, 0)));
    hideHud(game);
    const Frame frame = game.drawFrom({14.5f, c.headHeight, 9.5f}, {14.5f, c.headHeight, 10.8f});

    const std::vector<std::string> kinds{"Skin",   "MotherHair", "FatherHair", "Mother",
                                         "Father", "Wall",       "Floor",      "Door"};
    EXPECT_EQ(game.nearestOf(frame.mean(0.495f, 0.49f, 0.505f, 0.51f), kinds), c.headCentre);
    const std::vector<int> head = rowsOf(game, frame, {"Skin", "MotherHair", "FatherHair"}, kinds);
    const std::vector<int> body = rowsOf(game, frame, {c.body}, kinds);
    ASSERT_GT(head.size(), 40u);
    ASSERT_GT(body.size(), 100u);
    EXPECT_LT(head[head.size() / 2], body[body.size() / 2]);
    EXPECT_LT(head.front(), body.front());
}

INSTANTIATE_TEST_SUITE_P(Family, FigureView,
                         ::testing::Values(FigureCase{"mother facing the boy", "Mother", 180.0f,
                                                      1.6f, "Skin", "Mother"},
                                           FigureCase{"mother turned away", "Mother", 0.0f, 1.63f,
                                                      "MotherHair", "Mother"},
                                           FigureCase{"father facing the boy", "House/Father",
                                                      180.0f, 1.65f, "Skin", "Father"}),
                         CaseName());

TEST(ParticleView, aPuffChangesItsRegionWhilePlayingAndNotAfter) {
    RenderedGame game;
    game.open();
    game.play("GamePlay", kSkipIntro, 1.0);
    engine::SceneObject& puff = game.world.scene().createObject("Puff");
    puff.setPosition(kHallEye + engine::Vec3(-1.2f, 0.0f, 0.0f));
    auto& effect = puff.addComponent<engine::ParticleEffect>();
    effect.duration = 0.8f;
    const Frame before = game.drawFrom(kHallEye, kFrontDoor);
    effect.play();
    game.playOn(0.2);
    const Frame playing = game.drawFrom(kHallEye, kFrontDoor);
    game.playOn(0.8);
    ASSERT_FALSE(effect.isPlaying());
    const Frame after = game.drawFrom(kHallEye, kFrontDoor);
    EXPECT_GT(difference(before, playing, 0.35f, 0.3f, 0.65f, 0.7f), 15.0f);
    EXPECT_LT(difference(before, after, 0.35f, 0.3f, 0.65f, 0.7f), 0.5f);
}

// The hit and the pull out from under the bed jolt the view while they play, and it settles after.
struct ClipCase {
    const char* name;
    // Seconds into the clip where its swing is wide.
    double at;
};

class CameraClipView : public ::testing::TestWithParam<ClipCase> {};

TEST_P(CameraClipView, joltsTheViewWhileItPlaysAndNotAfter) {
    RenderedGame game;
    game.open();
    game.play("GamePlay", std::string(kSkipIntro) + "at 0.5 look 0 -10\n", 1.0);
    auto& clips = *game.game.find("Player/Camera").getComponent<engine::LegacyAnimation>();
    const Frame before = game.draw();
    ASSERT_TRUE(clips.play(GetParam().name));
    game.playOn(GetParam().at);
    const Frame jolted = game.draw();
    game.playOn(1.6);
    ASSERT_FALSE(clips.isPlaying());
    const Frame after = game.draw();
    EXPECT_GT(difference(before, jolted, 0.0f, 0.0f, 1.0f, 1.0f), 5.0f);
    EXPECT_LT(difference(before, after, 0.0f, 0.0f, 1.0f, 1.0f), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Clips, CameraClipView,
                         ::testing::Values(ClipCase{"Hit", 0.05}, ClipCase{"PullOutBed", 0.1}),
                         CaseName());

// The first row from the top drawn in the door's colour, in the column of the
// front door seen from the spawn, a little left of the middle.
int doorTop(const RenderedGame& game, const Frame& frame) {
    for (int y = 0; y < frame.height; ++y)
        if (game.nearestOf(frame.at(frame.width * 47 / 100, y),
                           {"Door", "Wall", "Floor", "Ceiling"}) == "Door")
            return y;
    return frame.height;
}

// Crouched, the eye is lower, so the far front door, level with the eye, stands higher in the
// frame.
TEST(CrouchView, aCrouchedEyeSeesTheFarDoorHigherUpTheFrame) {
    const auto seen = [](bool crouched) {
        RenderedGame game;
        game.open();
        std::string script = kSkipIntro;
        if (crouched) script += "at 0.6 press Crouch\nat 0.65 release Crouch\n";
        game.play("GamePlay", script, 1.5);
        hideHud(game);
        return doorTop(game, game.draw());
    };
    const int standing = seen(false);
    const int crouched = seen(true);
    ASSERT_LT(standing, 720);
    EXPECT_LT(crouched + 20, standing);
}

// The floor chore's script, without its way back to the house.
std::string floorChore() {
    std::ifstream file(std::filesystem::path(__FILE__).parent_path().parent_path() / "e2e" /
                       "chore_floor.txt");
    std::stringstream lines;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("after GamePlay")) break;
        if (!line.starts_with("after")) lines << line << '\n';
    }
    return lines.str();
}

// Swept once, a patch of floor dust thins towards the floor under it; swept
// three times it is gone and the floor shows.
TEST(DirtView, aSweptDustPatchFadesIntoTheFloor) {
    RenderedGame game;
    game.open();
    game.world.settings().setInt("punish", 1);
    game.world.settings().setInt("attempt", 1);
    game.play("PunishmentLevel", floorChore(), 2.4);
    engine::SceneObject& dust = game.game.find("Chores/Floor/Dust0");
    // The crosshair sits where the patch is looked at.
    game.game.find("Canvas/PlayerCanvas/Ring").setActive(false);
    game.game.find("Canvas/PlayerCanvas/Dot").setActive(false);
    const engine::Vec3 eye = dust.position() + engine::Vec3(1.2f, 1.2f, 0.0f);
    const auto look = [&] { return game.drawFrom(eye, dust.position()); };
    // How far the patch's colour lies from the floor's nearer the eye, where no dust lies.
    const auto dustiness = [](const Frame& f) {
        return glm::distance(f.mean(0.48f, 0.47f, 0.52f, 0.53f), f.mean(0.48f, 0.8f, 0.52f, 0.86f));
    };

    const float dirty = dustiness(look());
    game.playOn(0.9);
    ASSERT_LT(dust.getComponent<engine::SpriteRenderer>()->color.w, 1.0f);
    const float swept = dustiness(look());
    game.playOn(2.5);
    ASSERT_FALSE(dust.activeInHierarchy());
    const float clean = dustiness(look());
    EXPECT_LT(swept + 10.0f, dirty);
    EXPECT_LT(clean + 5.0f, swept);
}

// The lamp of the room the eye stands in, and one of another room.
struct Lamps {
    engine::Light* here = nullptr;
    engine::Light* elsewhere = nullptr;
};

Lamps lampsAround(RenderedGame& game, const engine::Vec3& eye) {
    Lamps lamps;
    for (engine::SceneObject* lamp : game.game.find("House/Lights").children()) {
        auto* light = lamp->getComponent<engine::Light>();
        const engine::Vec3 centre = lamp->position() + light->roomCenter;
        const bool inside = glm::all(glm::lessThan(glm::abs(eye - centre), light->roomSize * 0.5f));
        (inside ? lamps.here : lamps.elsewhere) = light;
    }
    return lamps;
}

TEST(RoomLightView, aRoomsLampBrightensThatRoomAlone) {
    RenderedGame game;
    game.open();
    game.play("GamePlay", kSkipIntro, 1.0);
    const Lamps lamps = lampsAround(game, kHallEye);
    ASSERT_TRUE(lamps.here && lamps.elsewhere);
    const Frame lit = game.drawFrom(kHallEye, kFrontDoor);
    lamps.elsewhere->setEnabled(false);
    const Frame otherOff = game.drawFrom(kHallEye, kFrontDoor);
    lamps.here->setEnabled(false);
    const Frame dark = game.drawFrom(kHallEye, kFrontDoor);

    EXPECT_GT(brightness(lit.mean(0.0f, 0.6f, 1.0f, 1.0f)),
              brightness(dark.mean(0.0f, 0.6f, 1.0f, 1.0f)) + 15.0f);
    EXPECT_LT(difference(lit, otherOff, 0.0f, 0.0f, 1.0f, 1.0f), 0.5f);
}

struct FieldCase {
    const char* name;
    std::optional<float> stored;
};

// How many pixels of the front door's colour lie on the frame's middle row near its centre.
int frontDoorWidth(float fieldOfView) {
    RenderedGame game;
    game.open();
    if (fieldOfView > 0.0f)
        game.world.settings().setFloat(render::SceneRenderer::kFieldOfViewKey, fieldOfView);
    game.play("GamePlay", kSkipIntro, 1.0);
    hideHud(game);
    const Frame frame = game.drawFrom(kHallEye, kFrontDoor);
    int width = 0;
    for (int x = frame.width * 46 / 100; x < frame.width * 54 / 100; ++x)
        if (game.nearestOf(frame.at(x, frame.height / 2), {"Door", "Wall", "Floor", "Ceiling"}) ==
            "Door")
            ++width;
    return width;
}

TEST(FieldOfViewSetting, aNarrowerViewShowsTheFarDoorWiderAndNoneStoredIsTheCamerasOwn) {
    const int narrow = frontDoorWidth(40.0f);
    const int standard = frontDoorWidth(70.0f);
    const int wide = frontDoorWidth(100.0f);
    EXPECT_GT(narrow, standard + 10);
    EXPECT_GT(standard, wide + 10);
    EXPECT_EQ(frontDoorWidth(0.0f), standard);
}

struct PaneCase {
    const char* name;
    const char* material;
    bool seenThrough;
};

class StaticPaneView : public ::testing::TestWithParam<PaneCase> {};

// A static pane across the whole view down the hall: the hall's edges show
// through glass and not through a wall.
TEST_P(StaticPaneView, showsTheHallBehindItOnlyWhenSeenThrough) {
    RenderedGame game;
    game.open();
    game.play("GamePlay", kSkipIntro, 1.0);
    hideHud(game);
    engine::SceneObject& pane = game.world.scene().createObject("Pane");
    pane.setPosition(kHallEye + engine::Vec3(-0.6f, 0.0f, 0.0f));
    auto& renderer = pane.addComponent<engine::Renderer>();
    renderer.material = GetParam().material;
    renderer.size = {0.05f, 3.0f, 3.0f};
    renderer.isStatic = true;
    const Frame frame = game.drawFrom(kHallEye, kFrontDoor);
    // Down the middle column, the sharpest step between two pixels: an edge
    // of the door, the floor or the ceiling, or the pane's smooth shading alone.
    float sharpest = 0.0f;
    for (int y = 0; y + 1 < frame.height; ++y) {
        const engine::Vec3 step =
            glm::abs(frame.at(frame.width / 2, y + 1) - frame.at(frame.width / 2, y));
        sharpest = std::max(sharpest, step.x + step.y + step.z);
    }
    if (GetParam().seenThrough)
        EXPECT_GT(sharpest, 12.0f);
    else
        EXPECT_LT(sharpest, 4.0f);
}

INSTANTIATE_TEST_SUITE_P(Panes, StaticPaneView,
                         ::testing::Values(PaneCase{"glass", "Bottle", true},
                                           PaneCase{"wall", "Wall", false}),
                         CaseName());

} // namespace
