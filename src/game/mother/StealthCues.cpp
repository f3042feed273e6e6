#include "game/mother/StealthCues.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Describer.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Text.h"
#include "game/mother/Enemy.h"
#include "game/mother/MotherState.h"
#include "game/mother/ZeroPosition.h"
#include "kit/PlayerController.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

namespace {

// A knock's ring shows this many seconds, fading.
constexpr float kRingLife = 2.0f;
// The ring around the landing point itself, and the one of a knock she did not take.
constexpr float kLandingRing = 0.3f;
constexpr float kUnheardRing = 0.6f;
constexpr float kBelievedMark = 0.35f;
// How far her search may move a point she learned when it puts it on her floor.
constexpr float kSearchReach = 1.5f;
// The meter reaches this far beyond her hearing radius of a walking boy, so
// that her tick shows before she can hear him.
constexpr float kMeterSlack = 1.5f;
const engine::Color kUnheard(0.7f, 0.7f, 0.7f, 0.8f);
const engine::Color kQuiet(0.9f, 0.9f, 0.9f, 0.85f);
const engine::Color kAudible(1.0f, 0.25f, 0.15f, 0.95f);
const engine::Color kFatherGaze(0.45f, 0.7f, 1.0f, 0.8f);

engine::Vec3 flattened(engine::Vec3 v) {
    v.y = 0.0f;
    return v;
}

engine::Color faded(engine::Color color, float share) {
    color.w *= share;
    return color;
}

} // namespace

void StealthCues::Ring::describe(engine::Describer& d) {
    d.field("at", at);
    d.field("radius", radius);
    d.field("reached", reached);
    d.field("age", age);
}

void StealthCues::describe(engine::Describer& d) {
    d.field("enemy", enemy);
    d.field("player", player);
    d.field("fatherZone", fatherZone);
    d.field("doorway", doorway);
    d.field("doorwayReach", doorwayReach);
    d.field("chaseSting", chaseSting);
    d.field("giveUpSting", giveUpSting);
    d.field("chaseMusic", chaseMusic);
    d.field("switchLabel", switchLabel);
    d.field("on", on);
    d.field("shown", shown);
    d.field("direction", direction);
    d.field("state", state);
    d.field("mark", mark);
    d.field("noiseRadius", noiseRadius);
    d.field("distance", distance);
    d.field("rings", rings);
    d.field("believedPoint", believedPoint);
    d.field("fatherZoneShown", fatherZoneShown);

    d.operation("ToggleStealthCues", &StealthCues::ToggleStealthCues);
}

void StealthCues::start() {
    on = settings().getInt(kSwitchKey, 1) != 0;
    if (enemy) noisesSeen_ = enemy->noisesTold();
    showSwitch();
}

void StealthCues::ToggleStealthCues() {
    on = settings().getInt(kSwitchKey, 1) == 0;
    settings().setInt(kSwitchKey, on ? 1 : 0);
    showSwitch();
}

void StealthCues::showSwitch() {
    if (switchLabel) switchLabel->text = on ? "Stealth cues: on" : "Stealth cues: off";
}

float StealthCues::meterReach() const {
    return (enemy ? enemy->closeDistance : 0.0f) + kMeterSlack;
}

// After every step of the frame, her waits included, so what it reads is
// what she does this frame.
void StealthCues::lateUpdate() {
    // The Options screen may have switched them since the last frame.
    if (const bool stored = settings().getInt(kSwitchKey, 1) != 0; stored != on) {
        on = stored;
        showSwitch();
    }
    const Enemy* mother = enemy.get();
    const kit::PlayerController* boy = player.get();
    if (!on || !mother || !boy || !mother->object().activeInHierarchy()) {
        clear();
        if (mother) noisesSeen_ = mother->noisesTold();
        wasChasing_ = mother && mother->chasing();
        wasSearching_ = mother && mother->searching();
        return;
    }
    read(*mother, *boy);
    readKnocks(*mother);
    readFatherGaze(*boy);
    playStings(*mother);
}

void StealthCues::read(const Enemy& mother, const kit::PlayerController& boy) {
    const engine::SceneObject& eye = boy.camera ? *boy.camera : boy.object();
    const engine::Vec3 her = mother.object().position();
    // Her footsteps carry as far as her own source lets them.
    const auto* steps = mother.object().getComponent<engine::AudioSource>();
    const float stepsReach = steps ? steps->maxDistance : 0.0f;
    shown = glm::distance(eye.position(), her) <= stepsReach || mother.seePlayer;
    const engine::Vec3 ahead = flattened(eye.forward());
    const engine::Vec3 right = flattened(eye.rotation() * engine::Vec3(1.0f, 0.0f, 0.0f));
    const engine::Vec3 toHer = flattened(her - eye.position());
    direction = glm::degrees(std::atan2(glm::dot(toHer, right), glm::dot(toHer, ahead)));
    state = static_cast<int>(stateOf(mother));
    const bool seeking = mother.walksToBelievedPoint();
    mark = mother.seePlayer ? "!" : seeking ? "?" : "";
    noiseRadius = mother.hearingRadius();
    distance = glm::distance(her, boy.object().position());
    // The point stays marked while she stands searching it, gone with the search.
    if (seeking)
        believedPoint = mother.believedPoint();
    else if (mother.seePlayer || mother.searchProgress() != 1)
        believedPoint = kZeroPosition;
}

void StealthCues::readKnocks(const Enemy& mother) {
    for (Ring& ring : rings)
        ring.age += time().deltaTime();
    std::erase_if(rings, [](const Ring& ring) { return ring.age >= kRingLife; });
    if (mother.noisesTold() == noisesSeen_) return;
    noisesSeen_ = mother.noisesTold();
    const Enemy::Noise& noise = mother.lastNoise();
    // She hears a knock anywhere in the house unless she is seeing him; what
    // counts is whether the point still stands as hers once her frame is
    // over (her search may have put it on the floor again), or she already
    // stands searching it.
    const bool kept = glm::distance(mother.believedPoint(), noise.learned) <= kSearchReach ||
                      mother.searchProgress() == 1;
    const bool reached = noise.heard && kept;
    const engine::Vec3 her = mother.object().position();
    const float reach = reached ? glm::length(flattened(noise.at - her)) : 0.0f;
    rings.push_back({noise.at, reach, reached, 0.0f});
}

void StealthCues::readFatherGaze(const kit::PlayerController& boy) {
    fatherZoneShown =
        fatherZone && doorway && fatherZone->activeInHierarchy() &&
        glm::length(flattened(boy.object().position() - doorway->position())) <= doorwayReach;
}

void StealthCues::playStings(const Enemy& mother) {
    const bool chasing = mother.chasing();
    const bool searching = mother.searching();
    if (chasing && !wasChasing_) {
        if (chaseSting) chaseSting->play();
        if (chaseMusic) chaseMusic->play();
    }
    // The search ended without a sighting or a catch: she is back on her round.
    if (wasSearching_ && !searching && !chasing && mother.catchProgress() == 0) {
        if (giveUpSting) giveUpSting->play();
        if (chaseMusic) chaseMusic->stop();
    }
    if (mother.catchProgress() != 0 && chaseMusic && chaseMusic->isPlaying()) chaseMusic->stop();
    wasChasing_ = chasing;
    wasSearching_ = searching;
}

void StealthCues::clear() {
    shown = false;
    mark.clear();
    noiseRadius = 0.0f;
    distance = 0.0f;
    rings.clear();
    believedPoint = kZeroPosition;
    fatherZoneShown = false;
    if (chaseMusic && chaseMusic->isPlaying()) chaseMusic->stop();
}

void StealthCues::onGui() {
    if (!on || !enemy || !player) return;
    engine::Gui& gui = engine().gui();
    const engine::Color herColor = colorOf(static_cast<MotherState>(state));
    if (shown) gui.edgeArc({direction, herColor, mark});
    const float reach = meterReach();
    const bool audible = noiseRadius > 0.0f && distance <= noiseRadius;
    gui.meter({noiseRadius / reach, distance / reach, audible ? kAudible : kQuiet, herColor});
    for (const Ring& ring : rings) {
        const float left = 1.0f - ring.age / kRingLife;
        const engine::Color color = ring.reached ? colorOf(MotherState::Search) : kUnheard;
        // On the floor she walks on, out to her feet.
        const engine::Vec3 floor(ring.at.x, enemy->object().position().y, ring.at.z);
        gui.floorCircle(ring.at, kLandingRing, faded(color, left), 12);
        gui.floorCircle(floor, ring.reached ? ring.radius : kUnheardRing, faded(color, left), 48);
    }
    if (!isZeroPosition(believedPoint))
        gui.floorCircle(believedPoint, kBelievedMark, faded(colorOf(MotherState::Search), 0.5f),
                        12);
    if (fatherZoneShown) {
        const auto* box = fatherZone->getComponent<engine::BoxCollider>();
        if (!box) return;
        const engine::Vec3 half = box->size * 0.5f;
        std::array<engine::Vec3, 4> corners;
        const std::array<engine::Vec2, 4> signs{engine::Vec2(-1, -1), engine::Vec2(1, -1),
                                                engine::Vec2(1, 1), engine::Vec2(-1, 1)};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const engine::Vec3 local =
                box->center + engine::Vec3(signs[i].x * half.x, -half.y, signs[i].y * half.z);
            corners[i] = fatherZone->position() + fatherZone->rotation() * local;
            corners[i].y = fatherZone->position().y + 0.02f;
        }
        for (std::size_t i = 0; i < corners.size(); ++i)
            gui.floorLine({corners[i], corners[(i + 1) % corners.size()], kFatherGaze});
    }
}

} // namespace game
