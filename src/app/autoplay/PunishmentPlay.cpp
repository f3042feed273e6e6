/*
 * Carries out whichever punishment the level shows: cleaning, laps or push-ups. Each step waits
 * until the game is ready, picks one chore by the panel on show and sends its clicks, taps or
 * walking for that frame. Dust and checkpoints are gathered once at the start, and their
 * visibility is checked anew at each search. A clock that starts on the first ready frame leads to
 * the skip button when a chore drags on.
 */
#include "app/autoplay/PunishmentPlay.h"

#include "app/autoplay/Controls.h"
#include "app/autoplay/FlatGeometry.h"
#include "app/autoplay/PlayFrame.h"
#include "app/autoplay/Story.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "game/level/GameControll.h"
#include "game/punishment/LevelManager.h"
#include "kit/PlayerController.h"
#include "services/TouchInput.h"

namespace app {

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr const char* kSkipButton = "Canvas/PlayerCanvas/SkipButton";
// Longer than any punishment takes when it goes right.
constexpr double kPatience = 150.0;
constexpr double kRubEvery = 0.6;
constexpr double kCrouchEvery = 0.2;
// One stroke of the broom: a press, a step through the dust and back.
constexpr double kSweep = 1.0;
// Offsets in seconds from the start of a stroke. The way out and the way back both last 0.35, so
// he ends about where he began.
constexpr double kSweepOut = 0.05;
constexpr double kSweepBack = 0.40;
constexpr double kSweepDone = 0.75;
// Strokes as the boy is placed, before he goes after the dust left.
constexpr int kPlainSweeps = 6;

bool shown(const engine::Ref<engine::SceneObject>& object) {
    return object && object->activeInHierarchy();
}

// Takes hidden objects too, so that ones shown later can still be found; nearest() does the
// filtering.
std::vector<engine::Ref<engine::SceneObject>> tagged(const engine::Scene& scene,
                                                     std::string_view tag) {
    std::vector<engine::Ref<engine::SceneObject>> found;
    for (const auto& object : scene.objects())
        if (object->tag() == tag) found.emplace_back(object.get());
    return found;
}

} // namespace

PunishmentPlay::PunishmentPlay(const engine::Scene& scene)
    : scene_(scene), floorDust_(tagged(scene, "kdust")), checkpoints_(tagged(scene, "lapcounter")) {
}

void PunishmentPlay::step(PlayFrame& frame) {
    const game::LevelManager* level = game::LevelManager::Instance.get();
    const game::GameControll* control = game::GameControll::instance.get();
    const bool ready = level && control && shown(control->playercanvas) && !frame.player.locked;
    if (!ready) {
        frame.controls.walk(Vec2(0.0f));
        return;
    }
    // Started only here, past the ready check, so time spent waiting for the canvas does not use
    // up his patience.
    if (begun_ < 0.0) begun_ = frame.time;
    if (frame.time - begun_ > kPatience && !skipped_) {
        // skipped_ takes the click's own result, so a click that fails is tried again on the next
        // frame, with the chore left alone meanwhile. After one that works, the chores below run
        // on for as long as their panels show.
        skipped_ = Controls::click(scene_.find(kSkipButton));
        if (skipped_) tell("gave up and skipped it");
        return;
    }
    if (shown(level->wash_pannel)) {
        // Floor dust still showing decides between the two kinds of cleaning, as both use the same
        // panel.
        if (nearest(frame, floorDust_))
            sweep(frame);
        else
            rub(frame);
    } else if (shown(level->lap_base)) {
        runLaps(frame);
    } else if (shown(level->pushup_base)) {
        pushUps(frame);
    }
}

void PunishmentPlay::rub(PlayFrame& frame) {
    // nextPress_ is shared with pushUps(). A press at 10.0 s allows the next one from 10.6 s.
    if (frame.time < nextPress_) return;
    nextPress_ = frame.time + kRubEvery;
    Controls::click(game::LevelManager::Instance->wash_btn.get());
}

void PunishmentPlay::sweep(PlayFrame& frame) {
    const game::LevelManager& level = *game::LevelManager::Instance;
    // Every chore starts with the cloth in hand.
    if (!broomTaken_) {
        // Stays false until the click succeeds, so no stroke starts before the broom has been
        // taken.
        broomTaken_ = Controls::click(level.broom_btn.get());
        return;
    }
    // The wash button is pressed once at the start of each stroke, not on each frame of it. From
    // the seventh stroke on he also steers towards the dust.
    if (cycleBegun_ < 0.0 || frame.time - cycleBegun_ >= kSweep) {
        cycleBegun_ = frame.time;
        ++cycles_;
        Controls::click(level.wash_btn.get());
    }
    const engine::SceneObject* dust = nearest(frame, floorDust_);
    if (cycles_ > kPlainSweeps && dust) {
        // Facing what is left, a stroke's length before it.
        frame.controls.face(frame.player, dust->position(), 360.0f * frame.delta, true);
        // Walking starts beyond 2.0 but aims for 1.5, and the gap keeps him from switching between
        // walking and sweeping at the edge. The stroke clock runs on during the walk.
        if (flatDistance(frame.player.object().position(), dust->position()) > 2.0f) {
            walker_.walk(frame, dust->position(), 1.5f);
            return;
        }
    }
    // At 0.03 s into a stroke he stands, at 0.2 he steps forward, at 0.5 he steps back, and at 0.9
    // he waits for the next one.
    const double into = frame.time - cycleBegun_;
    const float forward = into < kSweepOut    ? 0.0f
                          : into < kSweepBack ? 1.0f
                          : into < kSweepDone ? -1.0f
                                              : 0.0f;
    frame.controls.walk(Vec2(0.0f, forward));
}

void PunishmentPlay::pushUps(PlayFrame& frame) {
    if (frame.time < nextPress_) return;
    nextPress_ = frame.time + kCrouchEvery;
    frame.controls.tap(services::TouchInput::kCrouch);
}

// The target is chosen anew each frame, so he turns to the next checkpoint as soon as the current
// one is no longer shown.
void PunishmentPlay::runLaps(PlayFrame& frame) {
    const engine::SceneObject* next = nearest(frame, checkpoints_);
    if (!next) {
        walker_.stop(frame);
        return;
    }
    walker_.walk(frame, next->position(), 0.2f);
}

// Gives null when nothing in the list is shown, which step() and runLaps() use as the sign that
// none is left. On equal distances the earlier entry stays.
const engine::SceneObject*
PunishmentPlay::nearest(const PlayFrame& frame,
                        const std::vector<engine::Ref<engine::SceneObject>>& among) const {
    const Vec3 here = frame.player.object().position();
    const engine::SceneObject* best = nullptr;
    for (const auto& object : among)
        if (shown(object) && (!best || flatDistance(here, object->position()) <
                                           flatDistance(here, best->position())))
            best = object.get();
    return best;
}

} // namespace app
