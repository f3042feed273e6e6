#pragma once

#include "app/autoplay/Walker.h"
#include "engine/memory/Ref.h"

#include <vector>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace app {

struct PlayFrame;

// The autoplay serving its punishment with the level's own buttons: the
// cloth rubbed with the wash button, the floor swept with the broom, push-ups
// by crouching, laps past every checkpoint. A punishment it cannot finish
// in a long while it skips with the level's skip button, so play goes on.
class PunishmentPlay {
public:
    explicit PunishmentPlay(const engine::Scene& scene);

    void step(PlayFrame& frame);

private:
    void rub(PlayFrame& frame);
    void sweep(PlayFrame& frame);
    void pushUps(PlayFrame& frame);
    void runLaps(PlayFrame& frame);
    const engine::SceneObject*
    nearest(const PlayFrame& frame,
            const std::vector<engine::Ref<engine::SceneObject>>& among) const;

    const engine::Scene& scene_;
    std::vector<engine::Ref<engine::SceneObject>> floorDust_;
    std::vector<engine::Ref<engine::SceneObject>> checkpoints_;
    Walker walker_;
    double begun_ = -1.0;
    double nextPress_ = 0.0;
    double cycleBegun_ = -1.0;
    int cycles_ = 0;
    bool skipped_ = false;
    bool broomTaken_ = false;
};

} // namespace app
