/*
 * Turns input into the player's looking, walking, crouching and hiding, and takes control from him
 * when he is caught. Each update() first brings the yaw clamp and body height in line with the
 * current flags, so a flag changed elsewhere is taken up too, and reads input only if he is not
 * locked. Walking runs from walk() through slide() and nearestBlocker() to castSolid(), which
 * finds walls by rays; the position is then set directly. Hiding saves his pose, moves him and
 * locks walking until he leaves.
 */
#include "kit/PlayerController.h"

#include "engine/Engine.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/log/Log.h"
#include "engine/math/Euler.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Describer.h"
#include "engine/settings/OptionTable.h"
#include "engine/ui/Image.h"
#include "kit/HidingPlace.h"
#include "kit/InteractionRay.h"
#include "kit/Inventory.h"
#include "services/TouchInput.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kit {

namespace {

using engine::Vec2;
using engine::Vec3;

const Vec3 kUp{0.0f, 1.0f, 0.0f};
// One unit of the look axes turns a degree at the default sensitivity of 50.
constexpr float kDegreesPerLookUnit = 0.02f;
// The body's radius when the scene gave it no capsule.
constexpr float kBareRadius = 0.3f;
// The gap kept to walls, so that the next frame's rays start clear of them.
constexpr float kSkin = 0.01f;
// The lowest probe rides above the floor, whatever layer the floor is on.
constexpr float kLowestProbe = 0.15f;
// One move may meet this many walls; motion still left after the last is dropped.
constexpr int kSlideSteps = 3;
// Lengths in metres below this count as zero, which also keeps the divisions by a length away from
// zero.
constexpr float kStill = 1.0e-5f;

// The horizontal direction of `v` at length 1, or zero when it points straight up or down, as a
// floor's normal does.
Vec3 flat(Vec3 v) {
    v.y = 0.0f;
    const float length = glm::length(v);
    return length > kStill ? v / length : Vec3(0.0f);
}

// Brings an angle into -180 up to but not including 180: 350 becomes 530, then 170, then -10. fmod
// keeps the sign of its input, so a negative remainder needs the extra 360.
float wrapDegrees(float degrees) {
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    return (degrees < 0.0f ? degrees + 360.0f : degrees) - 180.0f;
}

float yawOf(const engine::SceneObject& object) {
    return engine::toEulerDegrees(object.rotation()).y;
}

} // namespace

void PlayerController::describe(engine::Describer& d) {
    d.field("locked", locked);
    d.field("movementLocked", movementLocked);
    d.field("crouching", crouching);
    d.field("moving", moving);
    d.field("catchable", catchable);
    d.field("hidingPlace", hidingPlace);
    d.field("lookSensitivity", lookSensitivity);
    d.field("minPitch", minPitch);
    d.field("maxPitch", maxPitch);
    d.field("clampYaw", clampYaw);
    d.field("standingHeight", standingHeight);
    d.field("crouchingHeight", crouchingHeight);
    d.field("camera", camera);
    d.field("cameraAnimation", cameraAnimation);
    d.field("idleClip", idleClip);
    d.field("hitClip", hitClip);
    d.field("inventory", inventory);
    d.field("walkSpeed", walkSpeed);
    d.field("crouchSpeed", crouchSpeed);
    d.field("crouchIcon", crouchIcon);
    d.field("crouchingSprite", crouchingSprite);
    d.field("standingSprite", standingSprite);
    d.field("yawLimit", yawLimit);
    d.field("collisionLayers", collisionLayers);
    d.operation("ToggleCrouch", &PlayerController::ToggleCrouch);
    d.operation("LeaveHidingPlace", &PlayerController::LeaveHidingPlace);
}

void PlayerController::awake() {
    body_ = object().getComponent<engine::CapsuleCollider>();
    if (!inventory) inventory = object().getComponent<Inventory>();
    // applyHeight() works from the difference to this value, so it must match the height given to
    // the capsule here. The centre sits at half the height, which keeps the capsule's foot at the
    // object's origin.
    appliedHeight_ = standingHeight;
    if (body_) {
        body_->height = standingHeight;
        body_->center = Vec3(0.0f, standingHeight * 0.5f, 0.0f);
    }
}

void PlayerController::update() {
    // Cleared before the early return, so a locked or hidden player counts as standing still.
    moving = false;
    // If something else cleared the hiding place, the saved pose is stale and must not be used for
    // a later exit.
    if (!hidingPlace) hidFrom_.reset();
    trackYawClamp();
    applyHeight();
    if (locked) return;
    const engine::Input& input = engine().input();
    if (input.pressedThisFrame(services::TouchInput::kCrouch) && !hidingPlace) ToggleCrouch();
    if (input.pressedThisFrame(services::TouchInput::kInteract)) interact();
    turn(input.look());
    // Tested after interact(), so the frame in which he hides no longer walks him out of the
    // place.
    if (!movementLocked) walk(input.move());
}

void PlayerController::ToggleCrouch() {
    engine::Log::debug("SetCroutch");
    if (crouching) {
        // Only standing up can be refused; he then stays crouched and the icon is left as it was.
        if (!headRoomFree()) return;
        crouching = false;
    } else {
        crouching = true;
        engine::Log::debug("Crouch Button Pressed!");
    }
    if (crouchIcon) crouchIcon->sprite = crouching ? crouchingSprite : standingSprite;
    // Applied at once and not in the next update(), so crouchedDown() already finds the body low.
    applyHeight();
    if (crouching && crouchedDown) crouchedDown();
}

void PlayerController::EnterHidingPlace(HidingPlace& place) {
    // Must be taken before the move below, as it is the way back for LeaveHidingPlace().
    hidFrom_ = Pose{object().position(), object().rotation()};
    const engine::SceneObject& spot = place.hidingAnchor ? *place.hidingAnchor : place.object();
    object().setPosition(spot.position());
    object().setRotation(spot.rotation());
    hidingPlace = &place;
    movementLocked = true;
    clampYaw = true;
    // Told last, because what the witness calls may read or change the state set above.
    witness.playerHid();
}

void PlayerController::LeaveHidingPlace() {
    if (!hidingPlace) return;
    // Without a saved pose he is released where he stands.
    if (hidFrom_) {
        object().setPosition(hidFrom_->position);
        object().setRotation(hidFrom_->rotation);
    }
    hidingPlace = nullptr;
    hidFrom_.reset();
    movementLocked = false;
    clampYaw = false;
}

// A hit only plays its clip and leaves him in control; the other two kinds seize him. `cameraClip`
// is used for a pull-out alone, and an unknown kind does nothing.
void PlayerController::CatchPlayer(int hitKind, const std::string& cameraClip) {
    switch (hitKind) {
    case kCaught:
        stopAllSequences();
        seize();
        break;
    case kHit:
        playCameraClip(hitClip);
        break;
    case kPulledOut:
        playCameraClip(cameraClip);
        seize();
        break;
    default:
        break;
    }
}

void PlayerController::playCameraClip(const std::string& clip) {
    if (cameraAnimation) cameraAnimation->play(clip);
}

// Stands up even under a low ceiling: a caught player is not left crouching.
void PlayerController::seize() {
    if (inventory) inventory->DropHeldItem();
    crouching = false;
    applyHeight();
    // This is what takes control away: update() still follows clamp and height but returns before
    // it reads input.
    locked = true;
}

void PlayerController::onTriggerEnter(engine::Collider& other) {
    if (auto* place = other.object().getComponent<HidingPlace>(); place && other.isTrigger)
        inReach_.emplace_back(place);
}

void PlayerController::onTriggerExit(engine::Collider& other) {
    if (auto* place = other.object().getComponent<HidingPlace>(); place && other.isTrigger)
        std::erase(inReach_, engine::Ref<HidingPlace>(place));
}

// When hidden, a press lets him out whatever the crosshair is on; the crosshair matters only for
// going in.
void PlayerController::interact() {
    if (hidingPlace)
        LeaveHidingPlace();
    else if (HidingPlace* place = placeInReach(); place && !crosshairOnSomething())
        EnterHidingPlace(*place);
}

// The target the circle showed him when he pressed: a door, an item, a lock.
bool PlayerController::crosshairOnSomething() const {
    // The ray renews its target only in its own update(), so a disabled one could still hold an
    // old target.
    return crosshair && crosshair->isActiveAndEnabled() && crosshair->target();
}

// The zone entered last wins where two overlap.
HidingPlace* PlayerController::placeInReach() {
    // A place that was destroyed or disabled may still be listed, so such entries go before the
    // last one is taken.
    std::erase_if(inReach_, [](const engine::Ref<HidingPlace>& place) {
        return !place || !place->isActiveAndEnabled();
    });
    return inReach_.empty() ? nullptr : inReach_.back().get();
}

void PlayerController::trackYawClamp() {
    // The origin is taken once, when the clamp comes on, and kept until it goes off. Taken anew
    // each frame, it would turn with him and limit nothing.
    if (!clampYaw)
        yawOrigin_.reset();
    else if (!yawOrigin_)
        yawOrigin_ = yawOf(object());
}

void PlayerController::turn(Vec2 look) {
    const float degrees = lookSensitivity * kDegreesPerLookUnit;
    const bool inverted = engine::OptionTable::get(engine::options::kInvertY).on(settings());
    pitchCamera((inverted ? -look.y : look.y) * degrees);
    if (look.x == 0.0f) return;
    float yaw = yawOf(object()) + look.x * degrees;
    // The wrap makes the limit work across the jump at 180: from an origin of 170, a yaw of -150
    // is -320 away, which wraps to 40. With a limit of 45 it passes, giving 210, the same heading.
    if (yawOrigin_)
        yaw = *yawOrigin_ + std::clamp(wrapDegrees(yaw - *yawOrigin_), -yawLimit, yawLimit);
    // The body turns about the vertical only; pitch goes to the camera, so looking up or down
    // never tilts the capsule.
    object().setRotation(engine::fromEulerDegrees({0.0f, yaw, 0.0f}));
}

// Looking up is a negative pitch, as the camera's Euler angles have it.
void PlayerController::pitchCamera(float degrees) {
    if (!camera || degrees == 0.0f) return;
    Vec3 euler = engine::toEulerDegrees(camera->localRotation());
    euler.x = std::clamp(euler.x - degrees, minPitch, maxPitch);
    camera->setLocalRotation(engine::fromEulerDegrees(euler));
}

void PlayerController::walk(Vec2 axes) {
    // Both axes at 1 have length 1.41 and are cut to 1, so a diagonal is no faster. Shorter input
    // is kept, and half a push walks at half speed.
    if (glm::length(axes) > 1.0f) axes = glm::normalize(axes);
    const engine::Quat facing = object().rotation();
    const Vec3 motion = (flat(facing * Vec3(1.0f, 0.0f, 0.0f)) * axes.x +
                         flat(facing * Vec3(0.0f, 0.0f, 1.0f)) * axes.y) *
                        (crouching ? crouchSpeed : walkSpeed) * time().deltaTime();
    const Vec3 start = object().position();
    const Vec3 end = slide(start, motion);
    // Judged by the distance really covered, so pushing straight into a wall is not moving.
    moving = glm::length(end - start) > kStill;
    if (moving) object().setPosition(end);
}

// Goes as far along `motion` as the walls allow, then along the wall met.
Vec3 PlayerController::slide(Vec3 position, Vec3 motion) const {
    for (int step = 0; step < kSlideSteps; ++step) {
        const float length = glm::length(motion);
        if (length < kStill) break;
        const Vec3 direction = motion / length;
        const std::optional<Blocker> blocker = nearestBlocker(position, direction, length);
        if (!blocker) return position + motion;
        position += direction * blocker->free;
        const Vec3 rest = direction * (length - blocker->free);
        // Takes out the part heading into the wall. With (0.3, 0, 0.4) left and a normal of (0, 0,
        // -1), the dot product is -0.4 and (0.3, 0, 0) remains to slide along.
        motion = rest - blocker->normal * glm::dot(rest, blocker->normal);
    }
    return position;
}

// Rays at the feet, the middle and the head, along the body's axis and its
// two sides; each hit is taken as the plane it lies in, so that the body
// keeps its radius from a wall it meets at a slant.
std::optional<PlayerController::Blocker>
PlayerController::nearestBlocker(const Vec3& position, const Vec3& direction, float length) const {
    const float r = radius();
    const float top = height();
    const std::array<float, 3> heights{kLowestProbe, top * 0.5f, top - kLowestProbe};
    const Vec3 side = glm::cross(kUp, direction) * (r * 0.8f);
    const std::array<Vec3, 3> offsets{Vec3(0.0f), side, -side};
    // The body touches a slanted wall well before the axis ray reaches it. At radius 0.3 and a
    // facing of 0.5, contact comes 0.31 / 0.5 = 0.62 before the hit, so rays of the move's length
    // alone would miss it.
    const float reach = length + 4.0f * r;
    const engine::RayRegion region = sweptRegion(position, direction * reach, heights, side);
    // With nothing in the box, none of the nine rays has to be cast.
    if (region.empty()) return std::nullopt;
    std::optional<Blocker> nearest;
    for (float h : heights)
        for (const Vec3& offset : offsets) {
            const Vec3 axis = position + kUp * h;
            const auto hit = castSolid(region, axis + offset, direction, reach);
            if (!hit) continue;
            const Vec3 normal = flat(hit->normal);
            // The cosine between the motion and the way into the wall. Zero or less means moving
            // along it or away from it; floors and ceilings also end here, as their flattened
            // normal is zero.
            const float facing = -glm::dot(direction, normal);
            if (facing <= 0.0f) continue;
            // Measured from the axis even for the side rays, since the hit stands for a whole
            // plane. A wall 0.5 straight ahead of a 0.3 radius leaves 0.19 free. The clamp gives
            // 0, not a step back, when he is already too close.
            const float gap = glm::dot(axis - hit->point, normal) - r - kSkin;
            const float free = std::clamp(gap / facing, 0.0f, length);
            if (free < length && (!nearest || free < nearest->free))
                nearest = Blocker{free, normal};
        }
    return nearest;
}

// What the rays from the lowest to the highest probe, out to either side and
// along `sweep`, might stop at: what lies in the box they sweep.
engine::RayRegion PlayerController::sweptRegion(const Vec3& position, const Vec3& sweep,
                                                const std::array<float, 3>& heights,
                                                const Vec3& side) const {
    const auto [lowest, highest] = std::ranges::minmax(heights);
    const Vec3 low = position + kUp * lowest - glm::abs(side);
    const Vec3 high = position + kUp * highest + glm::abs(side);
    // `sweep` can be negative on an axis, so both ends of the box need the min and max.
    return rayRegion(glm::min(low, low + sweep), glm::max(high, high + sweep));
}

// What the body's rays in the box between `from` and `to` might stop at.
engine::RayRegion PlayerController::rayRegion(const Vec3& from, const Vec3& to) const {
    // A centimetre round it for the rounding of each ray's own ends.
    const Vec3 margin(0.01f);
    // Layers, trigger handling and his own object are settled here for the region; castSolid()
    // passes none of them with its rays.
    return engine().physics().rayRegion(glm::min(from, to) - margin, glm::max(from, to) + margin,
                                        collisionLayers, engine::PhysicsWorld::Triggers::Pass,
                                        &object());
}

std::optional<engine::RaycastHit> PlayerController::castSolid(const engine::RayRegion& region,
                                                              Vec3 origin, const Vec3& direction,
                                                              float reach) const {
    const engine::PhysicsWorld& physics = engine().physics();
    // Own colliders are passed through, and trigger zones stepped through; a few are plenty.
    for (int pass = 0; pass < 4 && reach > 0.0f; ++pass) {
        auto hit = physics.raycast(region, origin, direction, reach);
        if (!hit) return std::nullopt;
        if (!hit->collider->isTrigger) return hit;
        // The next ray starts beyond the zone, so a returned hit's distance may count from a moved
        // origin. Callers needing the place must use its point, as nearestBlocker() does.
        const float past = hit->distance + kSkin;
        origin += direction * past;
        reach -= past;
    }
    return std::nullopt;
}

bool PlayerController::headRoomFree() const {
    // One ray up the axis, from the middle of the crouched body to standing height: crouching at
    // 1.0 and standing at 1.8, it starts at 0.5 and runs 1.3.
    const Vec3 middle = object().position() + kUp * (crouchingHeight * 0.5f);
    const float reach = standingHeight - crouchingHeight * 0.5f;
    return !castSolid(rayRegion(middle, middle + kUp * reach), middle, kUp, reach);
}

void PlayerController::applyHeight() {
    const float target = height();
    if (target == appliedHeight_) return;
    // Moved by the difference and not set to a height, so the camera keeps its own offset: going
    // from 1.8 to 1.0 lowers it by 0.8. appliedHeight_ may change only after this.
    if (camera) camera->setLocalPosition(camera->localPosition() + kUp * (target - appliedHeight_));
    if (body_) {
        body_->height = target;
        body_->center = Vec3(0.0f, target * 0.5f, 0.0f);
    }
    appliedHeight_ = target;
}

float PlayerController::radius() const {
    return body_ ? body_->radius : kBareRadius;
}

} // namespace kit
