#pragma once

#include "app/autoplay/HouseMap.h"
#include "app/autoplay/MotherWatch.h"
#include "app/autoplay/Walker.h"

#include <optional>

namespace app {

struct PlayFrame;

// The autoplay in the house: it looks for the keys room by room, fetches
// the key of each locked door once it has seen it, unlocks the door with it
// and, with the front door open, walks out. It
// keeps an eye and an ear on the mother: when she comes close, or looks its
// way, it gets out of her sight or hides, and goes on once she has gone.
// `skill` (0..1) is how far it watches, how quickly it reacts, and whether
// it hides at all.
class HousePlay {
public:
    // `readsHud`: it knows the mother only from the HUD's stealth cues.
    HousePlay(HouseMap map, float skill, bool readsHud)
        : map_(std::move(map)), skill_(skill),
          walker_(map_.doorways, map_.fatherWatches, map_.refuges),
          mother_(map_.mother, skill, readsHud ? map_.cues : engine::Ref<game::StealthCues>{}) {}

    void step(PlayFrame& frame);

private:
    enum class Kind { Fetch, Unlock, Explore, Leave };
    struct Errand {
        Kind kind;
        const engine::SceneObject* thing;
    };

    std::optional<Errand> nextErrand(const PlayFrame& frame) const;
    void run(PlayFrame& frame, const Errand& errand);
    // Walks up to `thing` and presses Interact on it once the crosshair is on it.
    void use(PlayFrame& frame, const engine::SceneObject& thing, const engine::Vec3& stand);
    engine::Vec3 standFor(const PlayFrame& frame, const Errand& errand) const;
    void tellWhatChanged(const PlayFrame& frame);
    // Notes the keys in plain view, now and then.
    void lookAround(PlayFrame& frame);
    // The room to look in next, by its way point.
    std::optional<engine::Vec3> roomToSearch(PlayFrame& frame);

    void evade(PlayFrame& frame);
    void chooseRefuge(PlayFrame& frame);
    void stayHidden(PlayFrame& frame);
    // The doorways out of the room `point` is in that he can open.
    int waysOut(const PlayFrame& frame, const engine::Vec3& point) const;
    // A door locked to him stands on the walk.
    bool lockedOnTheWay(const PlayFrame& frame, const std::vector<engine::Vec3>& path) const;

    HouseMap map_;
    float skill_;
    Walker walker_;
    MotherWatch mother_;
    bool evading_ = false;
    std::optional<engine::Vec3> refuge_;
    // The refuge is a hiding place to go into.
    bool refugeHides_ = false;
    double refugeChosenAt_ = -1.0e9;
    double hiddenSince_ = -1.0;
    double waitedSince_ = -1.0;
    double usedAt_ = -1.0e9;
    const engine::SceneObject* errandThing_ = nullptr;
    double errandSince_ = 0.0;
    std::optional<engine::Vec3> stand_;
    std::vector<int> lockedBefore_;
    std::optional<int> heldBefore_;
    std::vector<bool> seen_;
    double lookedAt_ = -1.0e9;
    std::optional<std::size_t> searching_;
};

} // namespace app
