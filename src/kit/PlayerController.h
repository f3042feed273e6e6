#pragma once

#include "engine/math/Math.h"
#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RayRegion.h"
#include "engine/physics/RaycastHit.h"
#include "kit/HideWitness.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class CapsuleCollider;
class Image;
class LegacyAnimation;
} // namespace engine

namespace kit {

class HidingPlace;
class InteractionRay;
class Inventory;

// The first-person character: the flags and limits the game's components
// read and set on it, the camera whose animation plays the idle, the hit and
// the pull-outs, and the catch that ends his turn.
//
// Each frame it walks its object from the move axes (x strafes, y goes
// forward) in the body's facing, turns the body from the look axes and
// pitches the camera, slides along the solid colliders it meets, toggles
// crouching on "Crouch" and goes into or out of a hiding place in reach on
// "Interact", going in only while his crosshair is on nothing else to touch.
// The scene gives the body as a CapsuleCollider on its object, standing on
// its feet at the object's position.
class PlayerController : public engine::Component {
public:
    // While set the player can neither move nor look.
    bool locked = false;
    bool movementLocked = false;
    bool crouching = false;
    // Whether the body moved in this frame.
    bool moving = false;
    bool catchable = true;
    // None while the player is not hiding.
    engine::Ref<HidingPlace> hidingPlace;

    float lookSensitivity = 50.0f;
    float minPitch = -90.0f;
    float maxPitch = 90.0f;
    // While set the body turns at most `yawLimit` degrees either way from
    // where it faced when the clamp came on; hiding sets it.
    bool clampYaw = false;
    float standingHeight = 1.8f;
    float crouchingHeight = 1.0f;

    engine::Ref<engine::SceneObject> camera;
    engine::Ref<engine::LegacyAnimation> cameraAnimation;
    std::string idleClip = "Idle";
    std::string hitClip = "Hit";
    // What the hand holds; the inventory on the player's own object when the
    // scene names none.
    engine::Ref<Inventory> inventory;

    // Metres per second.
    float walkSpeed = 3.0f;
    float crouchSpeed = 1.5f;
    float yawLimit = 60.0f;
    // The layers whose solid colliders stop the body and block standing up.
    int collisionLayers = engine::kDefaultRaycastLayers;

    // Shows `crouchingSprite` while crouching and `standingSprite` otherwise.
    engine::Ref<engine::Image> crouchIcon;
    std::string crouchingSprite;
    std::string standingSprite;

    // Told when the player hides while watched; not a scene field.
    HideWitness witness;
    // His crosshair's ray, which names itself here; not a scene field.
    engine::Ref<InteractionRay> crosshair;
    // Called after each press that takes the player down; not a scene field.
    std::function<void()> crouchedDown;

    void describe(engine::Describer& d) override;

    // Crouches, or stands up when the head room above allows it.
    void ToggleCrouch();
    // Puts the player at the place's hiding anchor, movement locked.
    void EnterHidingPlace(HidingPlace& place);
    // Back to where he went in; nothing while he is not hiding.
    void LeaveHidingPlace();

    // How the mother's catch takes hold of the player.
    enum HitKind : int {
        // Caught: he drops what he holds, stands up and can neither move nor look.
        kCaught = 1,
        // The blow lands: the camera plays its hit clip.
        kHit = 2,
        // Pulled out of hiding: the camera plays the given clip, he drops
        // what he holds, stops crouching and is locked.
        kPulledOut = 3,
    };
    // Any other kind does nothing.
    void CatchPlayer(int hitKind, const std::string& cameraClip = {});

protected:
    void awake() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    struct Pose {
        engine::Vec3 position;
        engine::Quat rotation;
    };
    // How far the body may go along a ray before touching what it hit.
    struct Blocker {
        float free;
        engine::Vec3 normal;
    };

    void interact();
    void playCameraClip(const std::string& clip);
    // Drops the held item, stands up and locks the player.
    void seize();
    HidingPlace* placeInReach();
    // What the crosshair is on wins over the hiding zone he stands in.
    bool crosshairOnSomething() const;
    void trackYawClamp();
    void turn(engine::Vec2 look);
    void pitchCamera(float degrees);
    void walk(engine::Vec2 axes);
    engine::Vec3 slide(engine::Vec3 position, engine::Vec3 motion) const;
    std::optional<Blocker> nearestBlocker(const engine::Vec3& position,
                                          const engine::Vec3& direction, float length) const;
    engine::RayRegion sweptRegion(const engine::Vec3& position, const engine::Vec3& sweep,
                                  const std::array<float, 3>& heights,
                                  const engine::Vec3& side) const;
    engine::RayRegion rayRegion(const engine::Vec3& from, const engine::Vec3& to) const;
    // The first solid hit that is not the player himself, of a ray inside `region`.
    std::optional<engine::RaycastHit> castSolid(const engine::RayRegion& region,
                                                engine::Vec3 origin, const engine::Vec3& direction,
                                                float reach) const;
    bool headRoomFree() const;
    void applyHeight();
    float height() const { return crouching ? crouchingHeight : standingHeight; }
    float radius() const;

    engine::Ref<engine::CapsuleCollider> body_;
    float appliedHeight_ = 0.0f;
    std::optional<float> yawOrigin_;
    std::optional<Pose> hidFrom_;
    std::vector<engine::Ref<HidingPlace>> inReach_;
};

} // namespace kit
