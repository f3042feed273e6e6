#pragma once

#include "engine/math/Math.h"

#include <string>

namespace engine {
class AudioSource;
class Image;
class Scene;
class SceneObject;
class Text;
struct AudioClip;
} // namespace engine

namespace game {
class ItemPick;
class Player_Detection;
} // namespace game

// A floor, the boy's eye 1.5 units above the origin looking along +z with
// seven carry anchors under it, his hand with its pick and throw buttons,
// hand hints, crosshair and sounds, and a level controller that holds only
// the ball hint line.
struct HandScene {
    static constexpr float kEyeHeight = 1.5f;

    void build(engine::Scene& scene);
    // A throwable box of mass 1 at `position`, with its own audio source and model.
    game::ItemPick& addItem(engine::Scene& scene, const std::string& name,
                            const engine::Vec3& position, int index = 0);
    // A solid box standing at `position`, tagged `tag`.
    engine::SceneObject& addBlock(engine::Scene& scene, const std::string& name,
                                  const engine::Vec3& position, const engine::Vec3& size,
                                  const std::string& tag = "Untagged");
    void look(const engine::Vec3& direction);

    engine::SceneObject* eye = nullptr;
    engine::SceneObject* carry[7] = {};
    game::Player_Detection* hand = nullptr;
    engine::SceneObject* pickButton = nullptr;
    engine::SceneObject* throwButton = nullptr;
    engine::SceneObject* grabHint = nullptr;
    engine::SceneObject* attackHint = nullptr;
    engine::SceneObject* hintLine = nullptr;
    engine::Image* crosshair = nullptr;
    engine::Text* pickBall = nullptr;
    engine::AudioSource* pickSound = nullptr;
    engine::AudioSource* throwSound = nullptr;
    const engine::AudioClip* hitClip = nullptr;
    const engine::AudioClip* dropClip = nullptr;
};
