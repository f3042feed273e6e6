/*
 * Builds a house level with cutscenes, items, doors and panels for tests, and starts it.
 * startLevel passes a callback to the house fixture; in it, build fills the scene, keeps pointers
 * for the tests and wires the same objects into the level's controller and the message board. For
 * an intro run the play objects are then hidden, and the test's own changes come last. Small
 * readers later turn the state of voices, music and ads into plain values to compare.
 */
#include "game/level/StoryLevel.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/Scene.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/doors/Door.h"
#include "game/interaction/Item.h"
#include "game/level/GameControll.h"
#include "game/level/GamePlayManager.h"
#include "game/mother/Enemy.h"
#include "kit/PlayerController.h"
#include "services/AdService.h"
#include "services/TargetMarker.h"

#include <fmt/format.h>

using engine::Scene;
using engine::SceneObject;

namespace {

// Declares the names in `bools` as parameters before returning, so the caller can set them at
// once. An empty list gives an animator without parameters, used where only its enabled state
// matters.
engine::Animator& animator(SceneObject& figure, std::initializer_list<const char*> bools) {
    auto& controller = figure.addComponent<engine::Animator>();
    for (const char* name : bools) {
        controller.parameters.push_back({name, "bool"});
    }
    return controller;
}

// `shown` sets only the object's own flag; a figure made with the default under a hidden parent
// appears once that parent is shown.
SceneObject& figure(Scene& scene, const char* name, SceneObject& parent, bool shown = true) {
    SceneObject& object = scene.createObject(name, &parent);
    object.setActive(shown);
    return object;
}

game::Item& item(Scene& scene, const char* name, int id, SceneObject* parent = nullptr) {
    SceneObject& object = scene.createObject(name, parent);
    object.setTag("Item");
    auto& added = object.addComponent<game::Item>();
    added.itemID = id;
    return added;
}

services::TargetMarker& marker(SceneObject& target) {
    auto& added = target.addComponent<services::TargetMarker>();
    // Off from the start, so a marker found enabled later was switched on during play.
    added.setEnabled(false);
    return added;
}

} // namespace

// Expects the house's controller, cutscene, cutpannel and playercanvas to exist already, and
// playercanvas to have a parent. Call it once for each StoryLevel: `doors` and `controls` are
// appended to, so a second call would leave the first call's entries in front.
void StoryLevel::build(HouseLevel& house, LastAwake last) {
    Scene& scene = house.control->object().scene();
    engine::AudioSystem& audio = scene.engine().audio();
    game::GameControll& control = *house.control;

    SceneObject& cutscene = *house.cutscene;
    father = &figure(scene, "Father", cutscene);
    fatherAnimator = &animator(*father, {"cfather", "ismocking"});
    fatherAnimator->setBool("cfather", true);
    fatherAnimator->setBool("ismocking", true);
    SceneObject& mother = figure(scene, "MotherDummy", cutscene);
    motherAnimator = &animator(mother, {"iatalking"});
    motherAnimator->setBool("iatalking", true);
    SceneObject& door = figure(scene, "DummyDoor", cutscene);
    doorAnimator = &animator(door, {});
    doorAnimator->setEnabled(false);
    boy = &figure(scene, "Boy", cutscene);
    boyAnimator = &animator(*boy, {});
    // Disabled like the door's, the pack's and the phone's animators, while the father's and the
    // mother's run from the beginning.
    boyAnimator->setEnabled(false);
    boy2 = &figure(scene, "Boy2", cutscene, false);
    SceneObject& dummyPosition = scene.createObject("DummyPosition");
    dummyPosition.setPosition(fatherPosition());
    voice = &cutscene.addComponent<engine::AudioSource>();
    subtitle = &house.cutpannel->addComponent<engine::Text>();

    control.DummyFather = father;
    control.DummyMother = &mother;
    control.DummyDoor = &door;
    control.DummyBoy = boy;
    control.boy2 = boy2;
    control.dummyposition = &dummyPosition;
    control.dummysound = voice;
    for (int i = 0; i < 5; ++i)
        control.cliplist.push_back(&audio.addClip(fmt::format("Intro{}", i), kClipLength));
    control.texttospeech = subtitle;
    control.textlist = {"Mom: Homework first!", "Dad: Listen to your mother.", "Boy: Fine..."};

    SceneObject& ending = scene.createObject("EndScene");
    // The root is hidden, so the ending stays out of sight until it is activated. The figures' own
    // flags then decide who is seen first: Father, Mother and Boy, with the second figure of each
    // pair held back.
    ending.setActive(false);
    endScene = &ending;
    endSound = &ending.addComponent<engine::AudioSource>();
    endFather = &figure(scene, "Father", ending);
    endFather2 = &figure(scene, "Father2", ending, false);
    endMother = &figure(scene, "Mother", ending);
    endMother2 = &figure(scene, "Mother2", ending, false);
    endBoy = &figure(scene, "Boy", ending);
    endBoy2 = &figure(scene, "Boy2", ending, false);
    // Hangs on the parent of playercanvas and not on playercanvas itself, so hiding the player's
    // controls does not take this panel away with them.
    levelCompletePanel = &figure(scene, "LevelComplete", *house.playercanvas->parent(), false);
    control.EndSceneSound = endSound;
    control.End_Scene = endScene;
    control.End_Farher = endFather;
    control.End_Mother = endMother;
    control.End_Farher2 = endFather2;
    control.End_Mother2 = endMother2;
    control.End_Boy = endBoy;
    control.End_Boy2 = endBoy2;
    control.lvlcomplete_pannel = levelCompletePanel;
    // These clips are short, 3 s and 2 s, unlike the 30 s intro clips, so endClip can turn empty
    // simply because a clip has run out.
    control.clip_list = {&audio.addClip("End0", 3.0f), &audio.addClip("End1", 2.0f)};

    SceneObject& canvas = *house.playercanvas->parent();
    SceneObject& boardObject = scene.createObject("GamePlayManager");
    board = &boardObject.addComponent<game::GamePlayManager>();
    screenMessage = &figure(scene, "ScreenMessage", canvas, false);
    board->screen_message = screenMessage;
    keyNotFoundPanel = &figure(scene, "KeyNotFound", canvas);
    keypick = &figure(scene, "KeyPick", canvas, false);
    keypick2 = &figure(scene, "KeyPick2", canvas, false);
    quest = &figure(scene, "Quest", canvas).addComponent<engine::Text>();
    quest->text = "Quest:Find The Store Key";
    sellMessage = &figure(scene, "SellMessage", canvas, false);
    sellerIndicator = &figure(scene, "SellerIndicator", canvas);
    for (const char* name : {"Joystick", "CrouchButton", "ThrowButton"})
        controls.push_back(&figure(scene, name, *house.playercanvas));
    pack = &figure(scene, "SPack", canvas, false);
    packAnimator = &animator(*pack, {});
    packAnimator->setEnabled(false);
    packButton = &figure(scene, "SPackButton", canvas);
    levelFailedPanel = &figure(scene, "LevelFailed", canvas, false);
    board->KeyNotfoundPannel = keyNotFoundPanel;
    board->levelfalsepannel = levelFailedPanel;
    board->keypick = keypick;
    board->keypick2 = keypick2;
    board->Quest = quest;
    board->mainDoorQuest = "Quest:Find The Main Door Key";
    board->sellMessage = sellMessage;
    board->sellerIndicator = sellerIndicator;
    board->SPack = pack;
    board->SPackButton = packButton;
    // Replaces the board's list with the controls just made, where the doors below are appended
    // one by one.
    board->UI.assign(controls.begin(), controls.end());

    // The board gets the scene objects and `doors` the components, pushed in the same pass so that
    // an index means the same door in both. Door0 has to come first to keep Door1 and Door2 at the
    // entries the keys free.
    for (int i = 0; i < 3; ++i) {
        auto& houseDoor = scene.createObject(fmt::format("Door{}", i)).addComponent<game::Door>();
        houseDoor.locksCount = 3;
        doors.push_back(&houseDoor);
        board->Door.push_back(&houseDoor.object());
    }

    // The main door key waits hidden and so wakes after every other item.
    mainDoorKey = &scene.createObject("MainDoorKey");
    mainDoorKey->setActive(false);
    mainKey = &item(scene, "Key", 1, mainDoorKey);
    mainKeyMarker = &marker(mainKey->object());
    control.maindorekey = mainDoorKey;
    // The order of creation decides which item wakes last. For Phone the store key is made before
    // the vase and the phone, for StoreKey after both. One of the two branches runs for either
    // value, so storeKey is set before its marker is added.
    if (last == LastAwake::Phone) storeKey = &item(scene, "StoreKey", 0);
    sellItem = &item(scene, "Vase", 3);
    phone = &item(scene, "Phone", 5);
    phoneAnimator = &animator(phone->object(), {});
    phoneAnimator->setEnabled(false);
    if (last == LastAwake::StoreKey) storeKey = &item(scene, "StoreKey", 0);
    storeKeyMarker = &marker(storeKey->object());
    control.storekey = &storeKey->object();
}

// Clears the own flag of these objects only. The on-screen controls disappear with playercanvas,
// their parent, while the board's panels hang one level higher and keep their state.
void StoryLevel::hidePlayObjects(HouseLevel& house) {
    for (SceneObject* object :
         {&house.player->object(), house.playercanvas, house.skipPannel, house.cutpannel,
          house.cutscene, house.door8, house.fatherSounds, &house.enemy->object()}) {
        object->setActive(false);
    }
}

void StoryTest::startLevel(Keys keys, bool intro,
                           const std::function<void(HouseLevel&, StoryLevel&)>& configure,
                           StoryLevel::LastAwake last) {
    // The order matters: `configure` runs last, so it finds the story's pointers filled and can
    // override what build and the intro setup chose.
    startHouse(keys, [&](HouseLevel& level) {
        story.build(level, last);
        if (intro) {
            level.control->introOnFirstRun = true;
            story.hidePlayObjects(level);
        }
        // The default argument is an empty std::function, and calling one throws.
        if (configure) configure(level, story);
    });
}

// The clip is read only while the source plays, so a silent source without a clip is no problem.
std::string StoryTest::voiceClip() const {
    return story.voice->isPlaying() ? story.voice->clip->name : std::string();
}

std::string StoryTest::endClip() const {
    return story.endSound->isPlaying() ? story.endSound->clip->name : std::string();
}

float StoryTest::musicVolume() const {
    return house.sounds->object().getComponent<engine::AudioSource>()->volume;
}

int StoryTest::adRequests() {
    return world.engine().services().get<services::AdService>().interstitialRequests();
}
