/*
 * Equips tools with counting components and moves pieces of dirt in and out of their reach. A test
 * first starts the level with startChore or startLaps, then equips a tool, makes dirt, and
 * alternates bringIn and takeOut, each of which also runs the world long enough for the contact to
 * register. The equip methods share addGear, which attaches the sound and effects that gearOf
 * later looks up.
 */
#include "game/punishment/CleaningLevel.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/punishment/Broom_Cleaner.h"
#include "game/punishment/CleaningRaycast.h"
#include "game/punishment/LevelManager.h"
#include "game/punishment/Wash_Sofa.h"

#include <fmt/format.h>

using engine::SceneObject;
using engine::Vec3;

namespace {

// In the tool's own frame, half a metre ahead. Dirt is a 0.5 m cube, so its near face lies 0.25 m
// from the tool.
constexpr Vec3 kReach{0.0f, 0.0f, 0.5f};
constexpr Vec3 kParking{100.0f, 0.0f, 0.0f};
// Three frames at 60 per second, or 0.05 s.
constexpr float kSettle = 3.0f / 60.0f;

} // namespace

void CleaningLevel::startChore(int chore) {
    startLevel({{"punish", 1}, {"attempt", chore}});
    world.advance(2.5);
}

void CleaningLevel::startLaps() {
    startLevel({{"punish", 0}, {"father_punish", 1}});
    world.advance(1.5);
}

void CleaningLevel::addGear(SceneObject& tool) {
    // The clip is created on the first call and shared by later tools.
    if (!scrub_) scrub_ = &world.engine().audio().addClip("Scrub", 5.0f);
    auto& zone = tool.addComponent<engine::BoxCollider>();
    zone.isTrigger = true;
    tool.addComponent<engine::AudioSource>().clip = scrub_;
    engine::Scene& scene = tool.scene();
    scene.createObject("FirstEffect", &tool).addComponent<engine::ParticleEffect>();
    scene.createObject("SecondEffect", &tool).addComponent<engine::ParticleEffect>();
}

// Finds the effects by the child names addGear gives them, so the tool has to be equipped first.
CleaningLevel::Gear CleaningLevel::gearOf(const SceneObject& tool) const {
    return {tool.getComponent<engine::AudioSource>(),
            tool.findChild("FirstEffect")->getComponent<engine::ParticleEffect>(),
            tool.findChild("SecondEffect")->getComponent<engine::ParticleEffect>()};
}

// The zones take their sound from their own object.
template <class Zone> Zone& CleaningLevel::equipWithZone(SceneObject& tool) {
    // Has to come before gearOf, which reads the children created here.
    addGear(tool);
    auto& counter = tool.addComponent<Zone>();
    counter.particleEffect = gearOf(tool).first;
    counter.parrticleseffect_second = gearOf(tool).second;
    return counter;
}

game::Broom_Cleaner& CleaningLevel::equipZone(SceneObject& tool) {
    return equipWithZone<game::Broom_Cleaner>(tool);
}

game::Wash_Sofa& CleaningLevel::equipSofa(SceneObject& tool) {
    return equipWithZone<game::Wash_Sofa>(tool);
}

game::CleaningRaycast& CleaningLevel::equipRay(SceneObject& tool) {
    addGear(tool);
    auto& counter = tool.addComponent<game::CleaningRaycast>();
    // Unlike the zones, the ray is handed its sound through a field.
    counter.cleaning_sound = gearOf(tool).sound;
    counter.particleEffect = gearOf(tool).first;
    counter.particlesEffect_second = gearOf(tool).second;
    return counter;
}

SceneObject& CleaningLevel::newTool() {
    return world.scene().createObject("Tool");
}

SceneObject& CleaningLevel::dirt(const std::string& tag, bool withSprite) {
    // The number is shared by all tags and starts at 1: "feet" and then "car_dust" give "feet1"
    // and "car_dust2".
    SceneObject& piece = world.scene().createObject(fmt::format("{}{}", tag, ++dirtMade_));
    piece.setTag(tag);
    piece.addComponent<engine::BoxCollider>().size = Vec3(0.5f);
    if (withSprite) piece.addComponent<engine::SpriteRenderer>().sprite = "Smudge";
    piece.setPosition(kParking);
    return piece;
}

void CleaningLevel::bringIn(SceneObject& piece, const SceneObject& tool) {
    // Turning the offset with the tool keeps the dirt ahead of it: at a yaw of 90 degrees it lands
    // on the +x side.
    piece.setPosition(tool.position() + tool.rotation() * kReach);
    world.advance(kSettle);
}

void CleaningLevel::takeOut(SceneObject& piece) {
    piece.setPosition(kParking);
    world.advance(kSettle);
}

void CleaningLevel::washStroke() {
    room.level->On_Washing();
    // Outlasts the cloth's delay of about half a second between the press and the opening of the
    // flag.
    world.advance(0.55);
}

// The piece needs a sprite renderer, so dirt made with withSprite false cannot be passed here.
engine::Color CleaningLevel::tint(const SceneObject& piece) {
    return piece.getComponent<engine::SpriteRenderer>()->color;
}
