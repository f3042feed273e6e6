#include "engine/object/SceneObject.h"
#include "engine/ui/UiLayout.h"
#include "render/RenderedGame.h"
#include "support/CaseName.h"

#include <string>

namespace {

struct SwitchCase {
    const char* name;
    const char* key;
    int stored;
    bool reddened;
};

class MenuSwitchView : public ::testing::TestWithParam<SwitchCase> {};

// A switch shows the state stored on an earlier run, the one that is off on a
// red plate, so a player sees at a glance what is silenced.
TEST_P(MenuSwitchView, ShowsItsStoredStateOnItsPlate) {
    RenderedGame game;
    game.open();
    game.world.settings().setInt(GetParam().key, GetParam().stored);
    game.play("MainMenuSelection", "", 0.5);
    const std::string place = std::string("Canvas/MainMenu/") +
                              (std::string(GetParam().key) == "music" ? "MusicOff" : "SoundOff");
    const engine::ScreenRect rect =
        engine::UiLayout(engine::Vec2(1280, 720)).rectOf(game.game.find(place));
    const engine::Vec3 plate = game.draw().mean(rect.min.x / 1280.0f, rect.min.y / 720.0f,
                                                rect.max().x / 1280.0f, rect.max().y / 720.0f);
    EXPECT_EQ(plate.x > plate.z + 60.0f, GetParam().reddened) << plate.x << " " << plate.z;
}

INSTANTIATE_TEST_SUITE_P(Stored, MenuSwitchView,
                         ::testing::Values(SwitchCase{"music on", "music", 1, false},
                                           SwitchCase{"music off", "music", 0, true},
                                           SwitchCase{"sound on", "sound", 1, false},
                                           SwitchCase{"sound off", "sound", 0, true}),
                         CaseName());

} // namespace
