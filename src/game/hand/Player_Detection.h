#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "engine/physics/RaycastHit.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class Image;
} // namespace engine

namespace game {

// The boy's hand: each frame, while it is empty, a ray along the view looks
// for a throwable item within reach, lights the crosshair green and shows
// the pick button; the pick button takes the item to its carry anchor, the
// throw button throws it. The first pick and the first throw are remembered
// in the stored settings; until then a hand hint points at the button.
class Player_Detection : public engine::Component {
public:
    // The first hand to wake; later ones are left alone.
    static engine::Ref<Player_Detection> instance;

    // The eye of the last detection ray, and what it hit.
    engine::Vec3 rayOrigin{0.0f};
    std::optional<engine::RaycastHit> hit;
    // The main camera's object, when the scene names none.
    engine::Ref<engine::SceneObject> cam;
    engine::Ref<engine::Animator> catAnim;
    // Entry `i` carries the items whose `item_index` is `i`.
    std::vector<engine::Ref<engine::SceneObject>> ItemPikPos;
    engine::Ref<engine::SceneObject> ItemPiked;
    engine::Ref<engine::SceneObject> ItemPikBtn;
    engine::Ref<engine::SceneObject> ItemThrowBtn;
    engine::Ref<engine::SceneObject> Attack_Hand;
    engine::Ref<engine::SceneObject> Grab_Hand;
    engine::Ref<engine::SceneObject> Hint_Hand;
    engine::Ref<engine::Image> Crosshair;
    engine::Ref<engine::AudioSource> PickSound;
    engine::Ref<engine::AudioSource> throwSound;
    bool isdetect = false;
    bool ispikItem = false;
    int tmp_index = 0;

    void describe(engine::Describer& d) override;

    void PikBox();
    void ThrowBox();
    void ItemPikBtnStatus(bool en);
    void ItemThrowBtnStatus(bool en);
    // While the button they point at is up and it was never used, the hand
    // hint and its line show over it.
    void GrabHandAnim();
    void AttackHandAnim();
    void CatWalk(bool en);
    void CatJump(bool en);
    void ResetJump();
    void AttackCat();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void detect();
    void showNoItem();
    void showHint(const engine::Ref<engine::SceneObject>& hand, bool shown);
    void setPickBall(bool ball);
    // Writes 1 under `key` the first time only.
    void markFirstUse(std::string_view key);
};

} // namespace game
