#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class Image;
class SceneObject;
class Text;
} // namespace engine

namespace kit {
class PlayerController;
}

namespace game {

class AimSign;

// The punishment level's controller. From the stored flow keys it sets up a
// chore ("punish" 1, chore index "attempt") or an exercise ("punish" 0,
// father index "father_punish"): places the player, shows that variant's
// objects, panels and buttons, and leaves when the work is done or skipped,
// raising the served counter and returning to the house.
//
// It also owns the work itself: the washing stroke that opens the counting
// flag, the tool choice, the chore bar the counting components advance, and
// the push-up and lap bars of the exercises.
class LevelManager : public engine::Component {
public:
    // The level manager that woke last.
    static engine::Ref<LevelManager> Instance;
    // The counting flag: a washing stroke opens it, a counted contact closes
    // it. It lives for the whole run, not one visit.
    static bool istrigger;

    // The chore index, read from "attempt" when a chore is set up.
    int temp = 0;
    std::vector<engine::Ref<engine::SceneObject>> Punishment_mission;
    std::vector<engine::Ref<engine::SceneObject>> PlayerPosition;
    std::vector<engine::Ref<engine::SceneObject>> PlayerItemTrue;
    std::vector<engine::Ref<engine::SceneObject>> mission_sound;
    engine::Ref<engine::SceneObject> blank_pannel;
    // Shown while the screen is covered after a chore or an exercise done (it pays the reward).
    engine::Ref<engine::SceneObject> served_pannel;
    engine::Ref<engine::SceneObject> player;
    engine::Ref<engine::AudioSource> misson_complete;
    // Written by the mission voice, line by line.
    engine::Ref<engine::Text> mission;
    engine::Ref<engine::SceneObject> Cleaner;
    engine::Ref<engine::SceneObject> broom_Cleaner;
    engine::Ref<engine::SceneObject> cloth_cleaner;
    engine::Ref<engine::SceneObject> car_Cleaner;
    engine::Ref<engine::SceneObject> cloth_btn;
    engine::Ref<engine::SceneObject> broom_btn;
    engine::Ref<engine::SceneObject> Cleaner_btn;
    std::string cloth_sprite;
    std::string broom_sprite;
    engine::Ref<engine::SceneObject> wash_btn;
    engine::Ref<engine::SceneObject> pushup_btn;
    engine::Ref<engine::SceneObject> joystick;
    engine::Ref<engine::SceneObject> Pushup_pannel;
    engine::Ref<engine::SceneObject> lap_base;
    engine::Ref<engine::SceneObject> pushup_base;
    engine::Ref<engine::Text> pushup_text;
    engine::Ref<engine::Image> pushup_fillbar;
    engine::Ref<engine::Image> lapfill_bar;
    int pushup_count = 0;
    engine::Ref<engine::AudioSource> pushup_sound;
    engine::Ref<engine::SceneObject> Lap_detection;
    std::vector<engine::Ref<engine::SceneObject>> playerposition_fatherlvl;
    std::vector<engine::Ref<engine::SceneObject>> fatherpunish_list;
    std::vector<engine::Ref<engine::SceneObject>> fatherpunish_sound;
    engine::Ref<engine::AudioSource> f_mission;
    engine::Ref<engine::SceneObject> wash_pannel;
    engine::Ref<engine::Image> wash_fillbar;
    // Tells a wash press that counted nothing.
    engine::Ref<AimSign> aim_sign;

    void describe(engine::Describer& d) override;

    // Sets up the chore or the exercise the stored "punish" names.
    void PunishmentMisssion();
    engine::Sequence Missions();
    engine::Sequence Father_Punish();
    // Ends a done chore; every call runs its own finishing sequence.
    void Finish_work();
    engine::Sequence FinsishWork();
    // Leaves at once, the punishment counted as served.
    void Skip();
    engine::Sequence FatherM_Complete();

    // The wash button: one stroke of the selected tool.
    void On_Washing();
    engine::Sequence Washing();
    void Broom_Cleaner();
    void Cloth_Cleaner();
    // One dirt object removed: the chore bar moves by the chore's step.
    void Show_WashPercentage();
    // A cleaning tool counted a contact with dirt.
    void contactCounted();

    void PushUp_Mission();
    void LapMission();

protected:
    // Also lets the player's crouch count push-ups.
    void awake() override;
    void start() override;

private:
    void showExerciseControls(int index);
    // The tool the stored "punish" and "Cleaner" name; others keep the last one.
    void chooseTool();
    void missedStroke();
    void selectTool(int stored, const engine::Ref<engine::SceneObject>& chosen,
                    const engine::Ref<engine::SceneObject>& other, const std::string& sprite);
    kit::PlayerController* playerController() const;
    void placePlayerAt(const engine::SceneObject& marker);
    bool pushUpsDue() const;
    engine::Sequence showWayOut();
    // One visit serves one punishment: only the first way out taken raises `counter`.
    void serve(std::string_view counter);
    void requestInterstitial();
    // Back to play in the house, at its spawn point.
    void returnToHouse();

    bool served = false;
    int contacts_ = 0;
};

} // namespace game
