/*
 * Builds a small house level in code and starts it for tests of the level controller. The build
 * makes the sound registry, player, mother, anchors and canvas first, then the controller, and
 * wires the controller's fields to them. Pointers to most of these objects are kept in the
 * HouseLevel so that a test can inspect them later; the scene owns the objects. The fixture stores
 * the settings, has the level built as the world starts, and compares the player's position with
 * the expected anchor.
 */
#include "game/support/HouseLevel.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/level/GameControll.h"
#include "game/mother/Enemy.h"
#include "kit/HidingPlace.h"
#include "kit/PlayerController.h"

#include <glm/gtc/quaternion.hpp>

using engine::Scene;
using engine::SceneObject;

namespace {

engine::Quat yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), engine::Vec3(0.0f, 1.0f, 0.0f));
}

SceneObject& anchor(Scene& scene, const char* name, SceneObject& parent, engine::Vec3 position) {
    SceneObject& object = scene.createObject(name, &parent);
    object.setLocalPosition(position);
    // The x coordinate doubles as the yaw in degrees, which gives each anchor a facing of its own:
    // the chore at x = 11 faces 11 degrees, the exercise at x = 21 faces 21. A player placed at
    // the wrong anchor therefore differs in rotation as well as in position.
    object.setLocalRotation(yaw(position.x));
    return object;
}

engine::Slider& slider(Scene& scene, const char* name, SceneObject& parent, float max) {
    auto& widget = scene.createObject(name, &parent).addComponent<engine::Slider>();
    widget.maxValue = max;
    return widget;
}

} // namespace

// Expects a scene without an earlier house in it, since it creates everything anew and overwrites
// the stored pointers.
void HouseLevel::build(Scene& scene) {
    engine::AudioSystem& audio = scene.engine().audio();

    SceneObject& registry = scene.createObject("Sounds");
    sounds = &registry.addComponent<game::SoundManager>();
    sounds->sounds = {{"BG", &audio.addClip("Music", 60.0f), 0.5f, true, false}};

    SceneObject& playerObject = scene.createObject("Player");
    playerObject.setPosition(authoredPosition());
    player = &playerObject.addComponent<kit::PlayerController>();
    camera = &scene.createObject("Camera", &playerObject);
    camera->setLocalRotation(yaw(30.0f));
    cameraAnimation = &camera->addComponent<engine::LegacyAnimation>();
    cameraAnimation->clips = {{"Idle", 1.0f, true}, {"Hit", 0.5f, false}};
    player->camera = camera;
    player->cameraAnimation = cameraAnimation;
    player->minPitch = -30.0f;
    player->maxPitch = 30.0f;
    player->clampYaw = true;
    player->hidingPlace = &scene.createObject("Bed").addComponent<kit::HidingPlace>();

    // The mother's own object is the dummy the no-intro start shows.
    SceneObject& mother = scene.createObject("Mother");
    enemy = &mother.addComponent<game::Enemy>();

    SceneObject& anchors = scene.createObject("Anchors");
    spawnPoint = &anchor(scene, "Spawn", anchors, spawnPosition());
    // Replaces the facing that anchor() derived from x = 1, so that the spawn has a yaw of 90
    // degrees, far from those of the other anchors.
    spawnPoint->setLocalRotation(yaw(kSpawnYaw));

    SceneObject& canvas = scene.createObject("Canvas");
    gameControllPanel = &scene.createObject("GameControllPanel", &canvas);
    pausePanel = &scene.createObject("PausePanel", &canvas);
    gameOverPanel = &scene.createObject("GameOverPanel", &canvas);
    // The game over and win panels start hidden, so a test that later finds one active knows that
    // it was opened during the run.
    gameOverPanel->setActive(false);
    gameWinPanel = &scene.createObject("GameWinPanel", &canvas);
    gameWinPanel->setActive(false);
    volumeSlider = &slider(scene, "Volume", canvas, 1.0f);
    sensitivitySlider = &slider(scene, "Sensitivity", canvas, 100.0f);
    playercanvas = &scene.createObject("PlayerCanvas", &canvas);
    pausePannel = &scene.createObject("PausePannel", &canvas);
    pausePannel->setActive(false);
    key = &scene.createObject("Key", &canvas);
    key->setActive(false);
    keyAnimator = &key->addComponent<engine::Animator>();
    keyAnimator->parameters = {{"key", "bool"}};
    skipPannel = &scene.createObject("SkipPannel", &canvas);
    cutpannel = &scene.createObject("CutPannel", &canvas);
    gun = &scene.createObject("Gun", &canvas);
    gun->setActive(false);
    shootButton = &scene.createObject("ShootButton", &canvas);
    shootButton->setActive(false);
    dot = &scene.createObject("Dot", &canvas);
    crouchButton = &scene.createObject("CrouchButton", &canvas);

    cutscene = &scene.createObject("Cutscene");
    door8 = &scene.createObject("Door8");
    door8->setActive(false);
    fatherSounds = &scene.createObject("FatherSounds");
    fatherSounds->setActive(false);

    // The controller is made last because its fields point at objects that have to exist by then.
    // A field added to it needs its object created above or in place, as the text below is.
    SceneObject& controller = scene.createObject("GameController");
    click = &controller.addComponent<engine::AudioSource>();
    click->clip = &audio.addClip("Click", 0.2f);
    control = &controller.addComponent<game::GameControll>();
    control->player = player;
    control->enemy = enemy;
    control->playerSpawnPoint = spawnPoint;
    control->gameControllPanel = gameControllPanel;
    control->pausePanel = pausePanel;
    control->gameOverPanel = gameOverPanel;
    control->gameWinPanel = gameWinPanel;
    control->volumeSlider = volumeSlider;
    control->sensitivitySlider = sensitivitySlider;
    control->FatherSounds = fatherSounds;
    // This text has no pointer in HouseLevel and is reached through the controller, as are the
    // chore and exercise anchors.
    control->pick_ball = &scene.createObject("PickBall", &canvas).addComponent<engine::Text>();
    control->playercanvas = playercanvas;
    control->PausePannel = pausePannel;
    control->Key = key;
    control->btnclick = click;
    control->Cutscene = cutscene;
    control->Cutpannel = cutpannel;
    control->Skip_pannel = skipPannel;
    control->momdummy = &mother;
    control->Door8 = door8;
    // The order of insertion is the index the controller sees: the chores stand at x = 10, 11 and
    // 12 and the exercises at 20 and 21. The anchors of a list share one name, so tell them apart
    // by position or index, not by a search for the name.
    for (int i = 0; i < 3; ++i)
        control->PlayerPosition.push_back(&anchor(scene, "Chore", anchors, chorePosition(i)));
    for (int i = 0; i < 2; ++i)
        control->father_lvlposition.push_back(
            &anchor(scene, "Exercise", anchors, exercisePosition(i)));
    control->gun = gun;
    control->shoot_btn = shootButton;
    control->dot_object = dot;
    control->crouch_btn = crouchButton;
}

void HouseTest::startHouse(Keys keys, const std::function<void(HouseLevel&)>& configure) {
    for (const auto& [key, value] : keys)
        world.settings().setInt(key, value);
    // The settings are stored above, before the world starts, so that the level can read them from
    // its first moment. The lambda holds its own copy of configure, which stays valid however long
    // the callback is kept, and an empty function is skipped.
    world.start([this, configure](Scene& scene) {
        house.build(scene);
        if (configure) configure(house);
    });
}

bool HouseTest::placedAt(const engine::Vec3& position) const {
    // Can be called only after startHouse, since the player pointer is null until the level is
    // built. The anchors are at least 1 apart, so the tolerance of 0.0001 cannot take one for
    // another.
    return glm::distance(house.player->object().position(), position) < 1e-4f;
}
