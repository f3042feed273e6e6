#pragma once

#include "engine/object/Component.h"
#include "engine/settings/OptionTable.h"

namespace engine {
class Systems;
}

namespace game {

// The menu's music and sound switches as stored ("music", "sound": 1 on, 0
// off; absent reads as on, as on a first run) and as the audio system hears
// them: music off silences the background music, "BG", whatever volume a
// level gives it later; sound off silences every other sound. Each switch
// silences its volumes of the options without losing them. Placed in the
// first scene, it puts the stored options in force before anything plays,
// so the title and the menus sound as the levels do.
class AudioSwitches : public engine::Component {
public:
    static bool musicOn(engine::Systems& engine);
    static bool soundOn(engine::Systems& engine);
    // Stores the switch and makes it heard.
    static void setMusic(engine::Systems& engine, bool on);
    static void setSound(engine::Systems& engine, bool on);

protected:
    void awake() override;
};

} // namespace game
