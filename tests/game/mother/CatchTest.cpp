/*
 * Builds the scene that catch tests run in and holds the helpers they share. startCatch puts the
 * mother, the player, his camera and the level's sounds into one world, close enough that a single
 * frame brings the catch. A test that must change something first calls holdOffTheCatch after it,
 * then makes the player catchable when ready. The pointers filled in here belong to the scene and
 * are valid after startCatch.
 */
#include "game/mother/CatchTest.h"

#include "engine/animation/LegacyAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/navigation/NavAgent.h"
#include "game/audio/SoundManager.h"
#include "game/level/GameControll.h"
#include "game/level/GamePlayManager.h"

#include <gtest/gtest.h>

void CatchTest::startCatch(const std::function<void(MotherScene&)>& configure) {
    mother.playerStart = {0.0f, 0.0f, kDistance};
    mother.headHeight = kEyeHeight;
    engine::AudioSystem& audio = world.engine().audio();
    world.start([&](engine::Scene& s) {
        // Runs before build, so it can override the start values set above, but the player, the
        // bed and the other built objects are not there yet.
        if (configure) configure(mother);
        mother.build(s);
        // Yaw 180 from z = 2 looks back along -z to the mother at the origin.
        mother.player->object().setRotation(yawRotation(180.0f));
        camera = &s.createObject("Camera", &mother.player->object());
        camera->setLocalPosition({0.0f, kEyeHeight, 0.0f});
        cameraAnimation = &camera->addComponent<engine::LegacyAnimation>();
        cameraAnimation->clips = {
            {"Idle", 1.0f, true}, {"Hit", 0.5f, false}, {"PullOutBed", 1.5f, false}};
        mother.player->camera = camera;
        mother.player->cameraAnimation = cameraAnimation;
        enemy().catchDistance = kReach;
        enemy().catchSound = &audio.addClip("Caught", 1.0f);

        engine::SceneObject& controller = s.createObject("GameController");
        fatherSounds = &s.createObject("FatherSounds");
        control = &controller.addComponent<game::GameControll>();
        control->FatherSounds = fatherSounds;
        registry = &s.createObject("Sounds").addComponent<game::SoundManager>();
        registry->sounds = {{"BG", &audio.addClip("Music", 100.0f), 1.0f, true, false}};
        engine::SceneObject& board = s.createObject("GamePlayManager");
        board.addComponent<game::GamePlayManager>();
        punish = &board.addComponent<engine::AudioSource>();
        punish->clip = &audio.addClip("PunishTheme", 100.0f);
        board.getComponent<game::GamePlayManager>()->Punish = punish;
    });
    // Started by hand so that a test can tell the catch silenced it.
    punish->play();
}

void CatchTest::holdOffTheCatch() {
    mother.player->catchable = false;
    // This frame lets her see him while he can't be caught. Stopping her agent afterwards keeps
    // the distance between them fixed for the test to measure.
    world.frames(1);
    ASSERT_TRUE(enemy().seePlayer);
    mother.agent->isStopped = true;
    world.frames(1);
}

float CatchTest::musicVolume() const {
    // The registry's first source plays its first sound.
    return registry->object().getComponent<engine::AudioSource>()->volume;
}
