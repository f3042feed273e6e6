/*
 * Decides frame by frame what the boy in the house does and works the controls for it. Being
 * locked, hiding and fleeing each take the frame before any errand can. The errand itself is
 * worked out afresh every time from the doors, the items seen so far and the item in hand, whereas
 * the stand point, the room being searched and the refuge are remembered, so that he does not
 * waver between equal choices. Routes come from the navigation mesh and are turned down when a
 * door he cannot open stands on them.
 */
#include "app/autoplay/HousePlay.h"

#include "app/autoplay/Controls.h"
#include "app/autoplay/FlatGeometry.h"
#include "app/autoplay/PlayFrame.h"
#include "app/autoplay/Sight.h"
#include "app/autoplay/Story.h"
#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/object/SceneObject.h"
#include "game/doors/Door.h"
#include "game/interaction/Item.h"
#include "kit/HidingPlace.h"
#include "kit/Interactable.h"
#include "kit/InteractionRay.h"
#include "kit/Inventory.h"
#include "kit/PlayerController.h"
#include "services/TouchInput.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace app {

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kHeadHeight = 1.6f;
constexpr float kDoorAim = 1.2f;
constexpr double kUseEvery = 0.5;
constexpr double kRefugeEvery = 0.7;
// A door's stand points lie this far before and behind its leaf.
constexpr float kDoorStand = 0.9f;
// How far a point may lie from the mesh and still be matched to it when routes and stand points
// are looked up.
constexpr float kMeshReach = 1.6f;
constexpr double kErrandPatience = 25.0;
constexpr double kLongestWait = 8.0;
constexpr double kLongestHide = 40.0;
// A route that comes nearer than this to a door's middle counts as going through that doorway.
constexpr float kDoorwayHalf = 0.6f;
// A flight goes at least this far, never within this of her.
constexpr float kShortestFlight = 3.0f;
constexpr float kPassingHer = 2.0f;
// A hiding place is gone into from this near its stand point: the furniture
// keeps him from the point itself.
constexpr float kHideReach = 1.5f;
// A key is spotted in plain view this near, looked for this often.
constexpr float kKeySpotted = 7.0f;
constexpr double kLookEvery = 0.25;

std::string lowered(std::string text) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool shown(const engine::SceneObject& object) {
    return object.activeInHierarchy();
}

// Having no inventory and having empty hands both give nullopt, which compares unequal to every
// key number, so callers need no check of their own.
std::optional<int> heldBy(const kit::PlayerController& player) {
    const auto* hands = player.object().getComponent<kit::Inventory>();
    return hands ? hands->heldItemID() : std::nullopt;
}

} // namespace

// The order of the tests is their priority, and each early return gives the whole frame to one
// behaviour. Changes are told first, so that a key gained or a door opened is noticed even in a
// frame in which he is locked.
void HousePlay::step(PlayFrame& frame) {
    tellWhatChanged(frame);
    if (frame.player.locked) {
        walker_.stop(frame);
        return;
    }
    // Comes before the hiding test because stayHidden also judges by how long ago she was sighted.
    mother_.look(frame);
    if (frame.player.hidingPlace) {
        stayHidden(frame);
        return;
    }
    lookAround(frame);
    if (!evading_ && mother_.inDanger(frame)) {
        // No standing in a doorway once she comes.
        walker_.stop(frame);
        evading_ = true;
    }
    // Once set, evading_ holds after the danger test turns false; only a calm moment in evade or
    // leaving a hiding place clears it. This keeps him from turning back at the first frame out of
    // danger.
    if (evading_) {
        evade(frame);
        return;
    }
    const std::optional<Errand> errand = nextErrand(frame);
    if (!errand) {
        walker_.stop(frame);
        return;
    }
    // A careful boy searches another room, or lets her pass, before he walks
    // her way; when she does not go, he goes all the same.
    const bool herWay = skill_ >= 0.4f && mother_.sinceSighting(frame) < 6.0 &&
                        !mother_.standingStill(frame) && mother_.passes(walker_.ahead(), 2.5f);
    // A negative waitedSince_ means that he is not waiting. The start time is kept after the wait
    // has run out, so he then walks on without beginning another wait, until her way and his part
    // and this line resets it.
    if (!herWay) {
        waitedSince_ = -1.0;
    } else if (waitedSince_ < 0.0) {
        waitedSince_ = frame.time;
    } else if (frame.time - waitedSince_ < kLongestWait) {
        // A search can go elsewhere, so the room is dropped and run picks one again in this same
        // frame. Any other errand has a fixed goal, so he stands still and the frame ends here.
        if (errand->kind == Kind::Explore) {
            searching_.reset();
            walker_.stop(frame);
        } else {
            frame.controls.walk(Vec2(0.0f));
            return;
        }
    }
    run(frame, *errand);
}

// Picks by priority: a locked door whose key he holds, then the nearest visible key that opens a
// locked door, then the exit once no door is locked, and otherwise searching. It reads seen_ by
// item index, so lookAround must have run before it to give that list its size.
std::optional<HousePlay::Errand> HousePlay::nextErrand(const PlayFrame& frame) const {
    const std::optional<int> held = heldBy(frame.player);
    for (const auto& door : map_.doors)
        if (door && door->locked && held == door->keyID)
            return Errand{Kind::Unlock, &door->object()};
    const Vec3 here = frame.player.object().position();
    const engine::SceneObject* nearest = nullptr;
    for (std::size_t i = 0; i < map_.items.size(); ++i) {
        const auto& item = map_.items[i];
        if (!item || !seen_[i] || !shown(item->object()) || held == item->itemID) continue;
        // Items that fit no door still locked are passed over, so a key whose door is already open
        // is not fetched.
        const bool opens = std::ranges::any_of(map_.doors, [&item](const auto& door) {
            return door && door->locked && door->keyID == item->itemID;
        });
        if (opens && (!nearest || flatDistance(here, item->object().position()) <
                                      flatDistance(here, nearest->position())))
            nearest = &item->object();
    }
    if (nearest) return Errand{Kind::Fetch, nearest};
    const bool lockedIn =
        std::ranges::any_of(map_.doors, [](const auto& door) { return door && door->locked; });
    if (!lockedIn && map_.exit && shown(*map_.exit)) return Errand{Kind::Leave, map_.exit.get()};
    return Errand{Kind::Explore, nullptr};
}

void HousePlay::run(PlayFrame& frame, const Errand& errand) {
    if (errand.kind == Kind::Explore) {
        const std::optional<Vec3> room = roomToSearch(frame);
        if (!room)
            walker_.stop(frame);
        else if (walker_.walk(frame, *room, 0.5f))
            searching_.reset();
        return;
    }
    // Errands are told apart by their thing. After 25 seconds on the same one the clock restarts
    // and the stand point is chosen again from where he is now, which for a door may be its other
    // side.
    if (errand.thing != errandThing_ || frame.time - errandSince_ > kErrandPatience) {
        errandThing_ = errand.thing;
        errandSince_ = frame.time;
        stand_.reset();
    }
    if (!stand_) stand_ = standFor(frame, errand);
    if (errand.kind == Kind::Leave)
        walker_.walk(frame, errand.thing->position(), 0.2f);
    else
        use(frame, *errand.thing, *stand_);
}

// Does nothing but walk until he is at the stand point; only then does he turn and press.
void HousePlay::use(PlayFrame& frame, const engine::SceneObject& thing, const Vec3& stand) {
    if (!walker_.walk(frame, stand, 0.3f)) return;
    const bool door = thing.getComponent<game::Door>() != nullptr;
    const Vec3 aim = door ? thing.position() + Vec3(0.0f, kDoorAim, 0.0f) : thing.position();
    // A full turn takes a second: at 60 frames a second that is 6 degrees a frame.
    frame.controls.face(frame.player, aim, 360.0f * frame.delta);
    const auto* ray = frame.player.object().getComponent<kit::InteractionRay>();
    const kit::Interactable* target = ray ? ray->target() : nullptr;
    const game::Door* doorSeen = Walker::doorInView(frame.player);
    if ((target && &target->object() == &thing) || (doorSeen && &doorSeen->object() == &thing)) {
        if (frame.time - usedAt_ < kUseEvery) return;
        // The time of the last press is shared with evade and stayHidden, so an Interact made
        // there also holds back the next one here.
        usedAt_ = frame.time;
        frame.controls.tap(services::TouchInput::kInteract);
    } else if (frame.time - errandSince_ > 4.0) {
        // Out of reach from where it stands: a step closer.
        frame.controls.walk(Vec2(0.0f, 0.3f));
    }
}

Vec3 HousePlay::standFor(const PlayFrame& frame, const Errand& errand) const {
    const Vec3 at = errand.thing->position();
    const Vec3 here = frame.player.object().position();
    const engine::NavMesh& mesh = frame.engine.navMesh();
    // A key is approached from the mesh near the spot at his own height, since it may lie on
    // furniture; the exit is walked to as it is.
    if (errand.kind != Kind::Unlock) {
        const Vec3 floor(at.x, here.y, at.z);
        return errand.kind == Kind::Fetch ? mesh.nearestPoint(floor, kMeshReach).value_or(floor)
                                          : at;
    }
    // Both sides of the door are measured and the shorter walk wins, the front on a tie.
    const Vec3 across = errand.thing->forward() * kDoorStand;
    const Vec3 front(at.x + across.x, here.y, at.z + across.z);
    const Vec3 back(at.x - across.x, here.y, at.z - across.z);
    return Walker::pathLength(mesh, here, front) <= Walker::pathLength(mesh, here, back) ? front
                                                                                         : back;
}

void HousePlay::tellWhatChanged(const PlayFrame& frame) {
    const std::optional<int> held = heldBy(frame.player);
    // Copied before heldBefore_ is overwritten, because the door test below needs the item held
    // one frame ago: if that was key 3 and a door with keyID 3 has just become unlocked, the
    // unlocking is told as his.
    const std::optional<int> heldBefore = heldBefore_;
    if (held && held != heldBefore_)
        for (const auto& item : map_.items)
            if (item && item->itemID == *held) {
                tell("found the {}", lowered(item->itemName));
                break;
            }
    heldBefore_ = held;
    // Filled on the first call, so doors that are open from the start are not told as unlocked.
    if (lockedBefore_.empty())
        for (const auto& door : map_.doors)
            lockedBefore_.push_back(door && door->locked);
    for (std::size_t i = 0; i < map_.doors.size(); ++i) {
        const auto& door = map_.doors[i];
        const bool now = door && door->locked;
        // The mother unlocks the doors she passes; only his own keys make his story.
        if (lockedBefore_[i] && !now && door && heldBefore == door->keyID) {
            const engine::SceneObject* frameOf = door->object().parent();
            tell("unlocked {}", frameOf ? frameOf->name() : door->object().name());
        }
        lockedBefore_[i] = now;
    }
}

void HousePlay::lookAround(PlayFrame& frame) {
    // Done ahead of the timer so that nextErrand can index the list even in frames that skip the
    // look.
    seen_.resize(map_.items.size(), false);
    if (frame.time - lookedAt_ < kLookEvery) return;
    lookedAt_ = frame.time;
    const Vec3 eye = eyeOf(frame.player).position();
    for (std::size_t i = 0; i < map_.items.size(); ++i) {
        const auto& item = map_.items[i];
        // A key once seen stays seen, so he can come back for it from another room.
        if (seen_[i] || !item || !shown(item->object())) continue;
        const Vec3 at = item->object().position();
        seen_[i] =
            glm::distance(eye, at) < kKeySpotted && clearView(frame.engine.physics(), eye, at);
    }
}

// Keeps to one room until run reports that he arrived or step drops it, and only then draws
// another at random among those not behind a door locked to him.
std::optional<Vec3> HousePlay::roomToSearch(PlayFrame& frame) {
    if (searching_) return map_.refuges[*searching_];
    const Vec3 here = frame.player.object().position();
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < map_.refuges.size(); ++i)
        if (!lockedOnTheWay(frame,
                            frame.engine.navMesh().path(here, map_.refuges[i], Vec3(kMeshReach))))
            open.push_back(i);
    // Also guards the draw below, where size() - 1 would wrap round to a huge index on an empty
    // list.
    if (open.empty()) return std::nullopt;
    searching_ = open[engine::randomBetween<std::size_t>(frame.random, 0, open.size() - 1)];
    return map_.refuges[*searching_];
}

void HousePlay::evade(PlayFrame& frame) {
    // Calm is either her being frozen, or no sighting for a while together with some distance from
    // where she was last. With a skill of 0.5 the wait is 2.5 seconds, so a more careful boy stays
    // away longer.
    const bool calm = mother_.frozen(frame) ||
                      (mother_.sinceSighting(frame) > 1.0 + 3.0 * skill_ &&
                       flatDistance(frame.player.object().position(), mother_.lastAt()) > 4.0f);
    if (calm) {
        evading_ = false;
        refuge_.reset();
        refugeHides_ = false;
        walker_.stop(frame);
        return;
    }
    // A refuge stands until she comes between, or he is there and she is still about.
    const bool there = refuge_ && flatDistance(frame.player.object().position(), *refuge_) < 0.5f;
    // A new choice needs a fresh sighting, under a tenth of a second old, and comes at most every
    // 0.7 seconds, so he does not swing between two refuges.
    const bool rethink = frame.time - refugeChosenAt_ > kRefugeEvery &&
                         mother_.sinceSighting(frame) < 0.1 &&
                         (there || mother_.passes(walker_.ahead(), kPassingHer));
    // chooseRefuge sets refuge_ on each of its paths, and the walk below relies on that when it
    // dereferences it.
    if (!refuge_ || rethink) chooseRefuge(frame);
    if (!walker_.walk(frame, *refuge_, refugeHides_ ? kHideReach : 0.4f) || !refugeHides_) return;
    // Seen going in, he would be pulled out: he waits for her to look away.
    if (mother_.facesHim(frame) || frame.time - usedAt_ < kUseEvery) return;
    usedAt_ = frame.time;
    frame.controls.tap(services::TouchInput::kInteract);
}

// Scores each room corner and hiding place by how much longer her walk there is than his, after
// dropping those too near, watched by the father, past her or behind a locked door. If none is
// left he simply backs away from her.
void HousePlay::chooseRefuge(PlayFrame& frame) {
    refugeChosenAt_ = frame.time;
    const engine::NavMesh& mesh = frame.engine.navMesh();
    const Vec3 here = frame.player.object().position();
    struct Candidate {
        Vec3 at;
        bool hides;
    };
    // The list is complete before scoring starts, since chosen points into it and a later
    // push_back could move its elements.
    std::vector<Candidate> candidates;
    for (const Vec3& point : map_.refuges)
        candidates.push_back({point, false});
    // A careful boy hides as well, going in only out of her sight.
    if (skill_ >= 0.25f)
        for (const auto& place : map_.hidingPlaces) {
            if (!place) continue;
            const Vec3 at = place->object().position();
            if (auto stand = mesh.nearestPoint(Vec3(at.x, here.y, at.z), 2.0f))
                candidates.push_back({*stand, true});
        }
    const bool chased = mother_.after(frame);
    float best = -1.0e9f;
    const Candidate* chosen = nullptr;
    for (const Candidate& candidate : candidates) {
        const float ours = Walker::pathLength(mesh, here, candidate.at);
        // The father would send him to his exercises.
        if (ours == Walker::kNoWay || ours < kShortestFlight || map_.watchedByFather(candidate.at))
            continue;
        const std::vector<Vec3> path = mesh.path(here, candidate.at, Vec3(kMeshReach));
        if (mother_.passes(path, kPassingHer) || lockedOnTheWay(frame, path)) continue;
        // Capped so that a very long way round for her does not outweigh all the other terms.
        const float hers =
            std::min(Walker::pathLength(mesh, mother_.lastAt(), candidate.at), 50.0f);
        // Looks from her head height to a metre above the floor, roughly his body, from the place
        // she was last known to be.
        const bool inHerView =
            clearView(frame.engine.physics(), mother_.lastAt() + Vec3(0.0f, kHeadHeight, 0.0f),
                      candidate.at + Vec3(0.0f, 1.0f, 0.0f));
        // A room with one way out is a trap while she is after him.
        const bool trap = chased && waysOut(frame, candidate.at) < 2;
        // A hiding place with her walk 20 and his 8, but in her view, scores 20 - 8 - 8 + 2 = 6. A
        // plain corner out of view with 15 and 8 scores 7 and wins.
        const float score = hers - ours - (inHerView ? 8.0f : 0.0f) - (trap ? 6.0f : 0.0f) +
                            (candidate.hides ? 2.0f : 0.0f);
        if (score > best) {
            best = score;
            chosen = &candidate;
        }
    }
    if (chosen) {
        refuge_ = chosen->at;
        refugeHides_ = chosen->hides;
        return;
    }
    // Nowhere better: straight away from her.
    Vec3 away = here - mother_.lastAt();
    away.y = 0.0f;
    const float length = glm::length(away);
    // When both are at practically the same spot there is no direction to normalize, so a fixed
    // one avoids dividing by zero.
    away = length > 1e-3f ? away / length : Vec3(1.0f, 0.0f, 0.0f);
    refuge_ = mesh.nearestPoint(here + away * 4.0f, 3.0f).value_or(here);
    refugeHides_ = false;
}

// Stays put until he has been inside for over 3 seconds and she has not been sighted for 3 to 6,
// depending on skill; at 0.5 that is 4.5 seconds. After 40 seconds he comes out regardless, so
// that a mother who lingers cannot stall the game.
void HousePlay::stayHidden(PlayFrame& frame) {
    frame.controls.walk(Vec2(0.0f));
    if (hiddenSince_ < 0.0) hiddenSince_ = frame.time;
    const double hidden = frame.time - hiddenSince_;
    const bool calm = mother_.sinceSighting(frame) > 3.0 + 3.0 * skill_ && hidden > 3.0;
    if (!calm && hidden < kLongestHide) return;
    frame.controls.tap(services::TouchInput::kInteract);
    // The flight ends here too, because evade does not run while he hides. If he is still inside
    // next frame, the count starts anew, so the next press is at least 3 seconds away.
    hiddenSince_ = -1.0;
    evading_ = false;
    refuge_.reset();
    refugeHides_ = false;
    usedAt_ = frame.time;
}

// Counts the doorways that can be reached from the point without passing another one first. A door
// at the far end of the corridor is reached through the room's own door, so it does not count as a
// way out of the room.
int HousePlay::waysOut(const PlayFrame& frame, const Vec3& point) const {
    const engine::NavMesh& mesh = frame.engine.navMesh();
    const std::optional<int> held = heldBy(frame.player);
    int ways = 0;
    for (const HouseMap::Doorway& doorway : map_.doorways) {
        if (doorway.door && doorway.door->locked && held != doorway.door->keyID) continue;
        const std::vector<Vec3> path = mesh.path(point, doorway.middle, Vec3(kMeshReach));
        if (path.empty()) continue;
        const bool throughAnother =
            std::ranges::any_of(map_.doorways, [&](const HouseMap::Doorway& other) {
                // Compared by address, as both references go into the same list; otherwise each
                // doorway would block itself at the end of its own path.
                if (&other == &doorway) return false;
                for (std::size_t i = 1; i < path.size(); ++i)
                    if (segmentDistance(other.middle, path[i - 1], path[i]) < kDoorwayHalf)
                        return true;
                return false;
            });
        if (!throughAnother) ++ways;
    }
    return ways;
}

bool HousePlay::lockedOnTheWay(const PlayFrame& frame, const std::vector<Vec3>& path) const {
    const std::optional<int> held = heldBy(frame.player);
    for (const auto& door : map_.doors) {
        // The door whose key he holds does not block, since he can open it on the way.
        if (!door || !door->locked || held == door->keyID) continue;
        const Vec3 doorway = door->object().position();
        // Starts at 1 because each step tests the stretch between a point and the one before it. A
        // path with fewer than two points has no stretch and so gives false.
        for (std::size_t i = 1; i < path.size(); ++i)
            if (segmentDistance(doorway, path[i - 1], path[i]) < kDoorwayHalf) return true;
    }
    return false;
}

} // namespace app
