/*
 * Builds the scene the door tests share and lists the sounds in play. build() makes the message
 * board and its hint, then the door with its clips and sounds, and last the two side zones, which
 * look up the Door on their parent. Tests reach the parts through the pointers it leaves in
 * DoorScene.
 */
#include "game/doors/DoorScene.h"

#include "engine/Engine.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/doors/Door.h"
#include "game/doors/DoorSiders.h"
#include "game/level/GamePlayManager.h"

using engine::SceneObject;

namespace {

game::DoorSiders& side(engine::Scene& s, SceneObject& door, const char* name, int id, float z) {
    SceneObject& zone = s.createObject(name, &door);
    zone.setLocalPosition({0.0f, 0.0f, z});
    auto& box = zone.addComponent<engine::BoxCollider>();
    box.size = {1.0f, 2.0f, 0.6f};
    box.isTrigger = true;
    auto& sider = zone.addComponent<game::DoorSiders>();
    sider.doorSideID = id;
    sider.genDoor = door.getComponent<game::Door>();
    return sider;
}

} // namespace

void DoorScene::build(engine::Scene& s) {
    engine::AudioSystem& audio = s.engine().audio();
    SceneObject& boardObject = s.createObject("GamePlayManager");
    board = &boardObject.addComponent<game::GamePlayManager>();
    SceneObject& hintObject = s.createObject("Hint");
    hint = &hintObject.addComponent<engine::Text>();
    // This text stays in place when a refusal has no hint of its own, so tests can tell the two
    // apart.
    hint->text = "before";
    hintObject.setActive(false);
    board->notfoundkey = hint;
    board->keyinformation = hints();

    SceneObject& doorObject = s.createObject("Door");
    doorObject.setPosition(position());
    doorObject.addComponent<engine::BoxCollider>().size = {1.0f, 2.0f, 0.1f};
    animation = &doorObject.addComponent<engine::LegacyAnimation>();
    // These names must match the ones given to the door below.
    for (const char* clip : {"OpenA", "OpenB", "CloseA", "CloseB"})
        animation->clips.push_back({clip, kSwingSeconds, false});
    animation->clips.push_back({"Rattle", kRattleSeconds, false});
    door = &doorObject.addComponent<game::Door>();
    door->animationDoor = animation;
    door->openNameA = "OpenA";
    door->openNameB = "OpenB";
    door->closeNameA = "CloseA";
    door->closeNameB = "CloseB";
    door->tryOpenName = "Rattle";
    door->openSound = &audio.addClip("open", 0.5f);
    door->closeSound = &audio.addClip("close", 0.5f);
    door->tryOpenSound = &audio.addClip("try", 0.5f);
    door->unlockSound = &audio.addClip("unlock", 0.5f);
    door->keyID = 7;
    sideA = &side(s, doorObject, "SideA", 0, -0.5f);
    sideB = &side(s, doorObject, "SideB", 1, 0.5f);
}

// A clip sounding twice is listed twice, and silence gives an empty list.
std::vector<std::string> soundsPlaying(engine::Engine& engine) {
    std::vector<std::string> names;
    for (const engine::AudioSystem::PointSound& sound : engine.audio().pointSounds())
        names.push_back(sound.clip->name);
    return names;
}
