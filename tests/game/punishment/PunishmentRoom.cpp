/*
 * Builds the scene that the punishment tests run in and gives them their shared ways to start it
 * and read it. A test calls startLevel, which stores the keys and starts the world; the world then
 * calls build, which creates the objects, wires them into LevelManager and GameControll, and keeps
 * pointers to them in the room. Those pointers are null until that start. Objects that the level
 * is expected to reveal begin hidden and those it is expected to hide begin active, so a test can
 * see the change.
 */
#include "game/punishment/PunishmentRoom.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/Scene.h"
#include "engine/object/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/level/GameControll.h"
#include "game/mother/Enemy.h"
#include "game/punishment/LevelManager.h"
#include "kit/PlayerController.h"
#include "services/AdService.h"

#include <fmt/format.h>

using engine::Scene;
using engine::SceneObject;

namespace {

// Deactivates the object straight after creation; a null parent puts it at the top of the scene.
SceneObject& hidden(Scene& scene, const std::string& name, SceneObject* parent = nullptr) {
    SceneObject& object = scene.createObject(name, parent);
    object.setActive(false);
    return object;
}

// The fill is set to zero here so that the amounts read by the tests come only from the steps they
// make.
engine::Image& bar(Scene& scene, const char* name, SceneObject& parent) {
    auto& image = scene.createObject(name, &parent).addComponent<engine::Image>();
    image.setFillAmount(0.0f);
    return image;
}

// Every clip made here lasts 5 seconds, longer than the finishing of a chore, so a sound that
// falls silent earlier was stopped by the level.
engine::AudioSource& sound(Scene& scene, SceneObject& object, const char* clip) {
    auto& source = object.addComponent<engine::AudioSource>();
    source.clip = &scene.engine().audio().addClip(clip, 5.0f);
    return source;
}

// The animator declares only the bool "iswashing", the one a stroke switches on and off. A test
// that needs a tool without animation removes this component.
SceneObject& tool(Scene& scene, const char* name) {
    SceneObject& object = hidden(scene, name);
    object.addComponent<engine::Animator>().parameters = {{"iswashing", "bool"}};
    return object;
}

} // namespace

// The order matters: parents come before their children, and the level's lists are filled before
// the controller takes them over at the end.
void PunishmentRoom::build(Scene& scene) {
    SceneObject& registry = scene.createObject("Sounds");
    sounds = &registry.addComponent<game::SoundManager>();
    // Music under the name "BG", a minute long; its volume is what musicVolume reads once the
    // level runs.
    sounds->sounds = {{"BG", &scene.engine().audio().addClip("Music", 60.0f), 1.0f, true, false}};

    SceneObject& playerObject = scene.createObject("Player");
    player = &playerObject.addComponent<kit::PlayerController>();
    // Created active, since hiding her is something the chore is expected to do.
    mother = &scene.createObject("Mother");
    auto& enemy = mother->addComponent<game::Enemy>();

    SceneObject& canvas = scene.createObject("Canvas");
    playercanvas = &hidden(scene, "PlayerCanvas", &canvas);
    cover = &hidden(scene, "Cover", &canvas);
    washPanel = &hidden(scene, "WashPanel", &canvas);
    washBar = &bar(scene, "WashBar", *washPanel);
    pushupPanel = &hidden(scene, "PushupPanel", &canvas);
    pushupBase = &hidden(scene, "PushupBase", pushupPanel);
    lapBase = &hidden(scene, "LapBase", pushupPanel);
    pushupBar = &bar(scene, "PushupBar", *pushupBase);
    lapBar = &bar(scene, "LapBar", *lapBase);
    pushupText = &scene.createObject("PushupText", pushupPanel).addComponent<engine::Text>();
    // Any text the level would not write itself, so that a label left untouched differs from one
    // cleared to an empty string.
    pushupText->text = "authored";
    broomButton = &scene.createObject("BroomButton", &canvas);
    broomButton->addComponent<engine::Image>();
    clothButton = &scene.createObject("ClothButton", &canvas);
    cleanerButton = &scene.createObject("CleanerButton", &canvas).addComponent<engine::Image>();
    washButton = &scene.createObject("WashButton", &canvas);
    // Unlike the wash button and the joystick it starts hidden, because only the push-up exercise
    // is expected to show it.
    pushupButton = &hidden(scene, "PushupButton", &canvas);
    joystick = &scene.createObject("Joystick", &canvas);
    lapDetection = &hidden(scene, "LapDetection");

    broom = &tool(scene, "Broom");
    cloth = &tool(scene, "Cloth");
    car = &tool(scene, "CarCleaner");

    SceneObject& markers = scene.createObject("Markers");
    SceneObject& manager = scene.createObject("LevelManager");
    level = &manager.addComponent<game::LevelManager>();
    // Both finishing sounds sit on the manager's own object, so tests tell them apart by these
    // pointers rather than by looking up a component.
    choreDone = &sound(scene, manager, "ChoreDone");
    exerciseDone = &sound(scene, manager, "ExerciseDone");
    pushupSound = &sound(scene, *pushupButton, "PushUp");
    level->player = &playerObject;
    level->blank_pannel = cover;
    level->misson_complete = choreDone;
    level->f_mission = exerciseDone;
    level->wash_pannel = washPanel;
    level->wash_fillbar = washBar;
    level->Pushup_pannel = pushupPanel;
    level->pushup_fillbar = pushupBar;
    level->lapfill_bar = lapBar;
    level->pushup_text = pushupText;
    level->pushup_base = pushupBase;
    level->lap_base = lapBase;
    level->pushup_sound = pushupSound;
    level->Lap_detection = lapDetection;
    level->broom_Cleaner = broom;
    level->cloth_cleaner = cloth;
    level->car_Cleaner = car;
    level->broom_btn = broomButton;
    level->cloth_btn = clothButton;
    level->Cleaner_btn = &cleanerButton->object();
    level->broom_sprite = "BroomSprite";
    level->cloth_sprite = "ClothSprite";
    level->wash_btn = washButton;
    level->pushup_btn = pushupButton;
    level->joystick = joystick;
    // Each pass appends one entry to every chore list, which keeps index i meaning the same chore
    // throughout. Markers stand at x = 10, 11 and 12.
    for (int i = 0; i < kChores; ++i) {
        SceneObject& marker = scene.createObject(fmt::format("Chore{}", i), &markers);
        marker.setPosition(choreMarker(i));
        level->PlayerPosition.push_back(&marker);
        choreObjects[i] = &hidden(scene, fmt::format("ChoreObjects{}", i));
        choreItems[i] = &hidden(scene, fmt::format("ChoreItem{}", i));
        choreVoices[i] = &hidden(scene, fmt::format("ChoreVoice{}", i));
        level->Punishment_mission.push_back(choreObjects[i]);
        level->PlayerItemTrue.push_back(choreItems[i]);
        level->mission_sound.push_back(choreVoices[i]);
    }
    // The same pairing for the exercises, with markers at x = 20 and 21, clear of the chore
    // markers, so a player sent to the wrong list is noticed.
    for (int i = 0; i < kExercises; ++i) {
        SceneObject& marker = scene.createObject(fmt::format("Exercise{}", i), &markers);
        marker.setPosition(exerciseMarker(i));
        level->playerposition_fatherlvl.push_back(&marker);
        exerciseObjects[i] = &hidden(scene, fmt::format("ExerciseObjects{}", i));
        exerciseVoices[i] = &hidden(scene, fmt::format("ExerciseVoice{}", i));
        level->fatherpunish_list.push_back(exerciseObjects[i]);
        level->fatherpunish_sound.push_back(exerciseVoices[i]);
    }

    SceneObject& controller = scene.createObject("GameController");
    control = &controller.addComponent<game::GameControll>();
    control->player = player;
    control->enemy = &enemy;
    control->playercanvas = playercanvas;
    // Assigned only after both loops; any earlier the level's marker lists would still be empty.
    control->PlayerPosition = level->PlayerPosition;
    control->father_lvlposition = level->playerposition_fatherlvl;
}

// The flag is static and outlives a test, so a stroke made in one would otherwise leave it true
// for the next. The house scene has to be known before the level can load it, and its callback
// counts starts so that a double load shows.
void PunishmentTest::SetUp() {
    game::LevelManager::istrigger = false;
    world.addScene("GamePlay", [this](Scene&) { ++houseStarts; });
}

// All keys must be stored before the start, because the level reads them while it sets up. "try"
// is set to 1 first, so a test that later reads 0 has seen it reset; a key in the list can still
// override it.
void PunishmentTest::startLevel(Keys keys) {
    world.settings().setInt("try", 1);
    for (const auto& [key, value] : keys)
        world.settings().setInt(key, value);
    world.start([this](Scene& scene) { room.build(scene); });
}

// Allows for rounding only: neighbouring markers are a whole unit apart, far more than the
// tolerance of 0.0001.
bool PunishmentTest::playerAt(const engine::Vec3& position) const {
    return glm::distance(room.player->object().position(), position) < 1e-4f;
}

// Counts requests made to the service, whether or not an advertisement was shown.
int PunishmentTest::interstitials() {
    return world.engine().services().get<services::AdService>().interstitialRequests();
}

// Build puts no audio source on the registry object, so this may be called only after the running
// level has one there; the result is used without a null check.
float PunishmentTest::musicVolume() const {
    return room.sounds->object().getComponent<engine::AudioSource>()->volume;
}
