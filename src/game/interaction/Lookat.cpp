/*
 * Fetches the player once at start and then turns the object in each update along the line from
 * itself to him.
 */
#include "game/interaction/Lookat.h"

#include "engine/math/Rotation.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "game/punishment/LevelManager.h"

namespace game {

void Lookat::describe(engine::Describer& d) {
    d.field("target", target);
}

void Lookat::start() {
    if (LevelManager* level = LevelManager::Instance.get()) target = level->player;
}

void Lookat::update() {
    // With no player the last rotation stays.
    if (const engine::SceneObject* player = target.get())
        object().setRotation(engine::lookRotation(player->position() - object().position()));
}

} // namespace game
