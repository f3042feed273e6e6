#include "app/autoplay/MotherWatch.h"

#include "app/autoplay/FlatGeometry.h"
#include "app/autoplay/PlayFrame.h"
#include "app/autoplay/Sight.h"
#include "engine/Engine.h"
#include "engine/object/SceneObject.h"
#include "game/mother/StealthCues.h"
#include "kit/PlayerController.h"

#include <cmath>

namespace app {

namespace {

using engine::Vec3;

// How far the boy sees down a lit hall, and the mother's reach of sight.
constexpr float kSightRange = 16.0f;
constexpr float kHerSightRange = 13.0f;
constexpr float kHerHalfCone = 70.0f;
constexpr float kHeadHeight = 1.6f;
// Her steps are heard this near, farther by the skill, and so near through a
// wall they mean danger.
constexpr float kHeard = 3.0f;
constexpr float kHeardMore = 2.0f;
constexpr float kHeardClose = 2.5f;
// A sighting this old is no news.
constexpr double kFresh = 0.1;
// She follows a boy she saw a while after she lost him.
constexpr double kChaseMemory = 4.0;
// She has stood still for long once she has moved less than this in so long.
constexpr float kStillness = 0.3f;
constexpr double kLongStand = 12.0;
constexpr double kFrozen = 60.0;

} // namespace

void MotherWatch::look(PlayFrame& frame) {
    // Nothing to look at or read leaves what he knew as it was.
    const engine::SceneObject* her = mother_.get();
    const game::StealthCues* cues = cues_.get();
    if (cues_ ? !cues || !cues->object().activeInHierarchy() : !her || !her->activeInHierarchy())
        return;
    const std::optional<Glimpse> glimpse = cues_ ? readHud(frame) : watch(frame);
    if (!glimpse) {
        noticedSince_ = -1.0;
        return;
    }
    if (noticedSince_ < 0.0) noticedSince_ = frame.time;
    at_ = glimpse->at;
    when_ = frame.time;
    inView_ = glimpse->seen;
    facing_ = glimpse->facing;
    if (facing_) facedAt_ = frame.time;
    if (flatDistance(at_, stoodAt_) > kStillness) {
        stoodAt_ = at_;
        stoodSince_ = frame.time;
    }
}

std::optional<MotherWatch::Glimpse> MotherWatch::watch(const PlayFrame& frame) const {
    const engine::SceneObject* her = mother_.get();
    const engine::SceneObject* head = her->findChild("Head");
    const Vec3 headAt = head ? head->position() : her->position() + Vec3(0.0f, kHeadHeight, 0.0f);
    const Vec3 eye = eyeOf(frame.player).position();
    const float distance = glm::distance(eye, headAt);
    const bool seen = distance < kSightRange && clearView(frame.engine.physics(), eye, headAt);
    const bool heard = flatDistance(her->position(), frame.player.object().position()) <
                       kHeard + kHeardMore * skill_;
    if (!seen && !heard) return std::nullopt;
    const Vec3 looks = head ? head->forward() : her->forward();
    const float cosine = glm::dot(glm::normalize(looks), glm::normalize(eye - headAt));
    const bool facing =
        seen && distance < kHerSightRange && cosine >= std::cos(glm::radians(kHerHalfCone));
    return Glimpse{her->position(), seen, facing};
}

// Her arc's direction off his view, and her distance where the HUD shows it:
// the meter's tick within its reach, or "!", when she stands in plain view.
std::optional<MotherWatch::Glimpse> MotherWatch::readHud(const PlayFrame& frame) const {
    const game::StealthCues* cues = cues_.get();
    if (!cues->cuesOn() || !cues->arcShown()) return std::nullopt;
    const bool seesHim = cues->sign() == "!";
    const bool onTheMeter = cues->motherDistance() <= cues->meterReach();
    if (!seesHim && !onTheMeter) return std::nullopt;
    const engine::SceneObject& eye = eyeOf(frame.player);
    Vec3 ahead = eye.forward();
    Vec3 right = eye.rotation() * Vec3(1.0f, 0.0f, 0.0f);
    ahead.y = right.y = 0.0f;
    const float turn = glm::radians(cues->arcDirection());
    const Vec3 toward = glm::normalize(glm::normalize(ahead) * std::cos(turn) +
                                       glm::normalize(right) * std::sin(turn));
    Vec3 at = frame.player.object().position() + toward * cues->motherDistance();
    at.y = frame.player.object().position().y;
    return Glimpse{at, seesHim, seesHim};
}

bool MotherWatch::inDanger(const PlayFrame& frame) const {
    if (sinceSighting(frame) > kFresh) return false;
    // A careless boy takes longer to see what it means.
    if (frame.time - noticedSince_ < 0.8 * (1.0 - skill_)) return false;
    // A mother who has not moved in so long will not: he stops minding her
    // (the game's own soft lock, seen in soaks: her agent stuck for good).
    if (frozen(frame)) return false;
    const bool facingHeeded = facing_ && skill_ >= 0.2f;
    // One who has stood on one spot for long is only a danger in her view:
    // he goes behind her back.
    if (standingStill(frame)) return facingHeeded;
    const float awareness = 1.5f + 4.0f * skill_;
    const float distance = flatDistance(frame.player.object().position(), at_);
    // Heard through a wall she is only a danger when close by.
    const bool close = distance < (inView_ ? awareness : kHeardClose * (1.0f + 0.6f * skill_));
    return facingHeeded || close;
}

double MotherWatch::sinceSighting(const PlayFrame& frame) const {
    return frame.time - when_;
}

bool MotherWatch::after(const PlayFrame& frame) const {
    return frame.time - facedAt_ < kChaseMemory;
}

bool MotherWatch::facesHim(const PlayFrame& frame) const {
    return facing_ && sinceSighting(frame) <= kFresh;
}

bool MotherWatch::standingStill(const PlayFrame& frame) const {
    return known() && frame.time - stoodSince_ > kLongStand;
}

bool MotherWatch::frozen(const PlayFrame& frame) const {
    return known() && frame.time - stoodSince_ > kFrozen;
}

bool MotherWatch::passes(const std::vector<Vec3>& path, float margin) const {
    if (!known()) return false;
    for (std::size_t i = 1; i < path.size(); ++i)
        if (segmentDistance(at_, path[i - 1], path[i]) < margin) return true;
    return false;
}

} // namespace app
