/*
 * Checks how zone, sofa and ray tools count contacts with dirt, fade it and remove it, and how
 * removals move the progress bars. The static flag LevelManager::istrigger ties the parts
 * together: a wash press opens it, dirt leaving a zone closes it, and zones and rays count while
 * it is set but the sofa while it is clear. The first tests follow whole sequences of presses and
 * contacts. The parameterised test then runs one piece of dirt through its contacts for each
 * pairing of tool and tag in the table.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "game/punishment/Broom_Cleaner.h"
#include "game/punishment/CleaningLevel.h"
#include "game/punishment/LevelManager.h"
#include "support/CaseName.h"

#include <algorithm>
#include <fmt/format.h>
#include <ostream>
#include <string>

using engine::Color;
using engine::SceneObject;
using game::LevelManager;

namespace {

const Color kUntouched{1.0f, 1.0f, 1.0f, 1.0f};
// The tint after a second contact that does not yet remove the dirt, the same for the zone, the
// sofa and the ray.
const Color kSecondContact{1.0f, 0.1f, 1.0f, 0.3f};

// A first contact changes the alpha alone; how far depends on the tool and the tag.
Color firstContact(float alpha) {
    return {1.0f, 1.0f, 1.0f, alpha};
}

class Cleaning : public CleaningLevel {
protected:
    // The chore's closing sound serves as the sign that the chore has been completed.
    bool finishing() const { return room.choreDone->isPlaying(); }
    // Where `text` stands in the log; past the end when it was never written.
    std::size_t lineOf(const std::string& text) const {
        const auto& lines = world.log.lines();
        // For text that was not logged this is the number of lines, which compares as later than
        // any written line.
        return static_cast<std::size_t>(
            std::find_if(lines.begin(), lines.end(),
                         [&](const engine::LogCapture::Line& line) { return line.text == text; }) -
            lines.begin());
    }
};

TEST_F(Cleaning, aBroomStrokePerContactFadesFloorDustTwiceAndSweepsItAwayOnTheThird) {
    startChore(1);
    equipZone(*room.broom);
    room.level->Broom_Cleaner();
    const Gear gear = gearOf(*room.broom);
    SceneObject& dust = dirt("kdust");
    // Starts closed, so that the press below is what opens it.
    LevelManager::istrigger = false;

    room.level->On_Washing();
    // The broom's flag is open at once, so dust brought in straight after the press is counted;
    // the cloth needs a wait.
    bringIn(dust, *room.broom);
    EXPECT_EQ(tint(dust), firstContact(0.6f));
    EXPECT_TRUE(gear.sound->isPlaying());
    EXPECT_TRUE(gear.second->isPlaying());
    takeOut(dust);
    EXPECT_FALSE(LevelManager::istrigger) << "the dust leaving closes the flag";
    EXPECT_FALSE(gear.sound->isPlaying());
    EXPECT_FALSE(gear.second->isPlaying());

    // Lets the first stroke run out, so the next contact happens with no press in effect.
    world.advance(0.6);
    bringIn(dust, *room.broom);
    takeOut(dust);
    EXPECT_EQ(tint(dust), firstContact(0.6f)) << "no press, no count";

    // The dust's third visit to the zone but its second counted contact, since the visit without a
    // press added nothing.
    room.level->On_Washing();
    bringIn(dust, *room.broom);
    EXPECT_EQ(tint(dust), kSecondContact);
    takeOut(dust);
    // The bar moves on removal, not on contact: still 0 after two contacts, 0.1 after the third.
    EXPECT_FLOAT_EQ(room.washBar->fillAmount(), 0.0f);

    room.level->On_Washing();
    bringIn(dust, *room.broom);
    EXPECT_FALSE(dust.activeSelf());
    EXPECT_FLOAT_EQ(room.washBar->fillAmount(), 0.1f);
    EXPECT_TRUE(gear.sound->isPlaying()) << "the last sweep is heard out";
    EXPECT_TRUE(LevelManager::istrigger) << "hidden, the dust never left the zone";
}

TEST_F(Cleaning, theClothCountsOnlyAfterItsStrokeAndOnlyFeetThatComeIntoIt) {
    startChore(0);
    equipZone(*room.cloth);
    room.level->Cloth_Cleaner();
    SceneObject& foot = dirt("feet");
    LevelManager::istrigger = false;

    room.level->On_Washing();
    world.advance(0.3);
    // With the settling time this ends about 0.35 s after the press, before the cloth opens the
    // flag.
    bringIn(foot, *room.cloth);
    EXPECT_FALSE(LevelManager::istrigger);
    world.advance(0.2);
    EXPECT_TRUE(LevelManager::istrigger) << "0.51 s after the press";
    // The foot lies in the zone for a second with the flag open. Counting happens on entry, so
    // staying inside must leave it untouched.
    world.advance(1.0);
    EXPECT_EQ(tint(foot), kUntouched) << "already inside when the flag opened";
    takeOut(foot);
    EXPECT_FALSE(LevelManager::istrigger);

    // Waits out the stroke first, so the flag is already open when the foot comes in.
    washStroke();
    bringIn(foot, *room.cloth);
    EXPECT_EQ(tint(foot), firstContact(0.35f));
    takeOut(foot);
    washStroke();
    bringIn(foot, *room.cloth);
    EXPECT_FALSE(foot.activeSelf());
    // The step depends on the chore: removed feet add 0.028 here in chore 0, but 0.1 in chore 1.
    EXPECT_FLOAT_EQ(room.washBar->fillAmount(), 0.028f);
}

TEST_F(Cleaning, countsStayWithTheToolThatMadeThem) {
    startChore(0);
    equipZone(*room.cloth);
    equipZone(*room.broom);
    SceneObject& foot = dirt("feet");
    LevelManager::istrigger = false;

    room.level->Cloth_Cleaner();
    washStroke();
    bringIn(foot, *room.cloth);
    takeOut(foot);
    room.level->Broom_Cleaner();
    room.level->On_Washing();
    // The foot's second contact overall but the broom's first. Feet go after two, so a count
    // shared between the tools would remove it here.
    bringIn(foot, *room.broom);
    EXPECT_TRUE(foot.activeSelf()) << "one contact in each tool's count";
    EXPECT_EQ(tint(foot), firstContact(0.35f));
    takeOut(foot);

    room.level->On_Washing();
    // The broom's second contact reaches its own limit of two, whatever the cloth has counted.
    bringIn(foot, *room.broom);
    EXPECT_FALSE(foot.activeSelf());
}

TEST_F(Cleaning, theSofaWashCountsWhileTheFlagIsClearAndOnlyItsFifthRemovalFinishes) {
    startChore(2);
    SceneObject& tool = newTool();
    equipSofa(tool);
    // Dust without a sprite is counted and cleaned away all the same.
    SceneObject& first = dirt("car_dust", false);
    // For the sofa a set flag blocks counting, so this contact logs "True" and adds nothing.
    LevelManager::istrigger = true;
    bringIn(first, tool);
    takeOut(first);
    EXPECT_TRUE(world.log.contains("True"));
    EXPECT_FALSE(world.log.contains("Object car_dust1 triggered 1 time(s)"));
    EXPECT_TRUE(LevelManager::istrigger) << "the sofa leaves the flag alone";

    LevelManager::istrigger = false;
    // The first piece is used again: its earlier contact was not counted, so it still needs all
    // three.
    SceneObject* dust = &first;
    for (int removal = 1; removal <= 6; ++removal) {
        if (removal > 1) dust = &dirt("car_dust", false);
        for (int contact = 0; contact < 3; ++contact) {
            bringIn(*dust, tool);
            takeOut(*dust);
        }
        EXPECT_FALSE(dust->activeSelf()) << "removal " << removal;
        EXPECT_EQ(finishing(), removal == 5) << "removal " << removal;
        if (removal == 5) {
            // The removal counter is logged before the dust is hidden.
            EXPECT_LT(lineOf("Broom Counter: 5"),
                      lineOf(fmt::format("{} deactivated.", dust->name())));
            // Silenced so that the sixth pass can show that the sound does not start again.
            room.choreDone->stop();
        }
    }
    // Six removals of three contacts each give 18; the blocked contact at the start logged "True"
    // instead.
    EXPECT_EQ(world.log.count("False"), 18u);
    EXPECT_FLOAT_EQ(room.washBar->fillAmount(), 0.0f);
}

TEST_F(Cleaning, dirtCleanedAwayWithoutALevelManagerIsHiddenAndReported) {
    startChore(0);
    // The flag is static, so it can still be set after the manager's object is gone.
    room.level->object().destroy();
    // Built by hand without sound or effects, so the counter also has to work with those fields
    // unassigned.
    SceneObject& tool = newTool();
    tool.addComponent<engine::BoxCollider>().isTrigger = true;
    tool.addComponent<game::Broom_Cleaner>();
    SceneObject& foot = dirt("feet");
    // Feet are removed on the second contact. The flag is reopened before each, because leaving
    // the zone closes it and there is no level left to press.
    for (int contact = 0; contact < 2; ++contact) {
        LevelManager::istrigger = true;
        bringIn(foot, tool);
        takeOut(foot);
    }
    EXPECT_FALSE(foot.activeSelf());
    EXPECT_TRUE(world.log.contains("Tool: feet1 cleaned away without a level manager"));
}

enum class Tool { Zone, Sofa, Ray };
// What the cleaning sound does on the second counted contact: starts over, is not playing, or
// plays on from the first.
enum class Sound { Restarted, Silent, Continued };
// Which bar a removal moves; None means that both stay at 0.
enum class Progress { ChoreBar, LapBar, None };

// One row of the table: a tool, a tag and what their contacts must produce. effectLine is null
// where no effect message is checked.
struct KindCase {
    const char* name;
    Tool tool;
    const char* tag;
    // Counted contacts until the dirt is cleaned away; 0 when never counted.
    int limit;
    float firstAlpha;
    bool secondEffect;
    Sound onSecondContact;
    Progress progress;
    const char* effectLine;
    friend std::ostream& operator<<(std::ostream& out, const KindCase& c) { return out << c.name; }
};

class DirtKinds : public Cleaning, public ::testing::WithParamInterface<KindCase> {
protected:
    void equip(SceneObject& tool) {
        switch (GetParam().tool) {
        case Tool::Zone:
            equipZone(tool);
            break;
        case Tool::Sofa:
            equipSofa(tool);
            break;
        case Tool::Ray:
            equipRay(tool);
            break;
        }
    }
    // The zone and the ray count while the flag is set, the sofa while it is clear.
    void contact(SceneObject& piece, const SceneObject& tool) {
        LevelManager::istrigger = GetParam().tool != Tool::Sofa;
        bringIn(piece, tool);
    }
    void release(SceneObject& piece) {
        takeOut(piece);
        // The extra wait separates the sound cases. A sound that plays on has run for about 0.35 s
        // by the next check, while a restarted one has run for about 0.05 s.
        world.advance(0.2);
    }
    void expectSecondContactSound(const Gear& gear) {
        switch (GetParam().onSecondContact) {
        case Sound::Restarted:
            EXPECT_TRUE(gear.sound->isPlaying());
            // A restart happens within the three settling frames, so at most about 0.05 s can have
            // played.
            EXPECT_LT(gear.sound->playbackTime(), 0.06f);
            break;
        case Sound::Silent:
            EXPECT_FALSE(gear.sound->isPlaying());
            break;
        case Sound::Continued:
            EXPECT_GT(gear.sound->playbackTime(), 0.2f);
            break;
        }
    }
};

TEST_P(DirtKinds, fadeSoundEffectAndRemovalFollowTheToolsTable) {
    const KindCase c = GetParam();
    // In chore 1 a removal that counts for the wash bar adds 0.1, the step expected below.
    startChore(1);
    SceneObject& tool = newTool();
    equip(tool);
    const Gear gear = gearOf(tool);
    SceneObject& piece = dirt(c.tag);

    contact(piece, tool);
    // Ignored dirt gets three contacts, the highest limit in the table, so a count kept by mistake
    // would show as a fade or a removal.
    if (c.limit == 0) {
        release(piece);
        contact(piece, tool);
        release(piece);
        contact(piece, tool);
        EXPECT_TRUE(piece.activeSelf());
        EXPECT_EQ(tint(piece), kUntouched);
        EXPECT_FALSE(gear.sound->isPlaying());
        EXPECT_FALSE(gear.first->isPlaying() || gear.second->isPlaying());
        return;
    }
    EXPECT_EQ(tint(piece), firstContact(c.firstAlpha));
    EXPECT_EQ(gear.first->isPlaying(), !c.secondEffect);
    EXPECT_EQ(gear.second->isPlaying(), c.secondEffect);
    EXPECT_TRUE(gear.sound->isPlaying());
    release(piece);

    contact(piece, tool);
    expectSecondContactSound(gear);
    // With a limit of 3 the second contact only tints the piece and a third removes it; with a
    // limit of 2 it is already gone here.
    if (c.limit == 3) {
        EXPECT_EQ(tint(piece), kSecondContact);
        EXPECT_TRUE(piece.activeSelf());
        release(piece);
        contact(piece, tool);
    }
    EXPECT_FALSE(piece.activeSelf());
    // Exactly one piece was removed, so a bar shows a single step: 0.1 for the chore or 0.066 for
    // the lap.
    EXPECT_FLOAT_EQ(room.washBar->fillAmount(), c.progress == Progress::ChoreBar ? 0.1f : 0.0f);
    EXPECT_FLOAT_EQ(room.lapBar->fillAmount(), c.progress == Progress::LapBar ? 0.066f : 0.0f);

    // The sofa and the ray log their counts and removals; the zone must write neither line.
    const bool logs = c.tool != Tool::Zone;
    // The final count equals the limit, as in "Object kdust1 triggered 3 time(s)".
    const std::string last = fmt::format("Object {} triggered {} time(s)", piece.name(), c.limit);
    EXPECT_EQ(world.log.contains(last), logs);
    EXPECT_EQ(world.log.contains(piece.name() + " deactivated."), logs);
    if (c.effectLine) {
        // Two or three contacts must still give one line, because an effect that is already
        // playing is not started again.
        EXPECT_EQ(world.log.count(c.effectLine), 1u) << "started once, then playing";
    }
}

constexpr const char* kFeetLine = "Feet cleaning effect started!";
constexpr const char* kDustLine = "Dust cleaning effect started!";

// The same dirt differs by tool: car dust is ignored by the zone, takes three contacts with the
// sofa and two with the ray, and moves the lap bar only for the ray. The ray treats chair and car
// dust like feet, down to the logged line, while the zone fades chair dust to 0.5.
INSTANTIATE_TEST_SUITE_P(
    EachToolAndTag, DirtKinds,
    ::testing::Values(KindCase{"ZoneFeet", Tool::Zone, "feet", 2, 0.35f, false, Sound::Restarted,
                               Progress::ChoreBar, nullptr},
                      KindCase{"ZoneFloorDust", Tool::Zone, "kdust", 3, 0.6f, true,
                               Sound::Restarted, Progress::ChoreBar, nullptr},
                      KindCase{"ZoneChairDust", Tool::Zone, "ChairDust", 2, 0.5f, false,
                               Sound::Silent, Progress::ChoreBar, nullptr},
                      KindCase{"ZoneIgnoresCarDust", Tool::Zone, "car_dust", 0, 0.0f, false,
                               Sound::Silent, Progress::None, nullptr},
                      KindCase{"SofaCarDust", Tool::Sofa, "car_dust", 3, 0.6f, true,
                               Sound::Restarted, Progress::None, "Particle system started!"},
                      KindCase{"SofaIgnoresFloorDust", Tool::Sofa, "kdust", 0, 0.0f, false,
                               Sound::Silent, Progress::None, nullptr},
                      KindCase{"RayFeet", Tool::Ray, "feet", 2, 0.35f, false, Sound::Continued,
                               Progress::ChoreBar, kFeetLine},
                      KindCase{"RayFloorDust", Tool::Ray, "kdust", 3, 0.6f, true, Sound::Continued,
                               Progress::ChoreBar, kDustLine},
                      KindCase{"RayChairDust", Tool::Ray, "ChairDust", 2, 0.35f, false,
                               Sound::Continued, Progress::ChoreBar, kFeetLine},
                      KindCase{"RayCarDust", Tool::Ray, "car_dust", 2, 0.35f, false,
                               Sound::Continued, Progress::LapBar, kFeetLine}),
    CaseName());

} // namespace
