/*
 * Measures a house in three stages of rising cost and collects the failures in one verdict. A
 * first scene is built to test walking routes from the spawn, then one scene per patrol seed to
 * see whether the idle boy is noticed, and last the batches of whole games run through HouseBatch.
 * An ordinary failure does not stop the later stages, so one check can list several faults of a
 * house. A scene that refuses to start sets `refused`, which skips the stages after it.
 */
#include "app/houses/HouseCheck.h"

#include "app/houses/HouseScene.h"
#include "engine/navigation/NavMesh.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "game/interaction/Item.h"
#include "game/mother/Enemy.h"
#include "kit/HidingPlace.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <span>

namespace app {

namespace {

using engine::Vec3;

// A place counts as reached when the walk from the spawn ends this near it
// on the floor: within the boy's reach of a key, at a stand point.
constexpr float kReached = 1.0f;
// How far above or below the floor a place may be looked for on the mesh: a
// key floats at the height of a hand.
const Vec3 kReach{1.0f, 2.0f, 1.0f};

struct Target {
    std::string name;
    Vec3 at;
};

// Gathers the places by walking the scene's objects once. The names matter later: checkReach
// counts hiding places and exits by the prefix given here.
std::vector<Target> targetsOf(const engine::Scene& scene) {
    std::vector<Target> targets;
    for (const auto& owned : scene.objects()) {
        const engine::SceneObject& object = *owned;
        // The side task's things lie about too; the keys are what a game needs.
        const auto* item = object.getComponent<game::Item>();
        // The path test keeps out items lying elsewhere in the scene, which therefore cannot fail
        // a house.
        if (item && object.path().starts_with("Keys/"))
            targets.push_back({item->itemName, object.position()});
        if (const auto* place = object.getComponent<kit::HidingPlace>()) {
            // The stand point is preferred because it is where someone stands on the floor;
            // without one, the hiding place's own position is used.
            const engine::SceneObject* stand = place->enemyStandPoint.get();
            const engine::SceneObject* furniture = object.parent();
            targets.push_back(
                {fmt::format("hiding place {}", furniture ? furniture->name() : object.name()),
                 stand ? stand->position() : object.position()});
        }
        if (object.tag() == "lvlComplete") targets.push_back({"front door", object.position()});
    }
    return targets;
}

// A path that exists may still stop short of the target, so its last point is measured too. Height
// is left out: a path ending at x 2.0, z 3.0 is 0.5 from a key at x 2.3, z 3.4, however high the
// key floats, and so reaches it.
bool walkable(const engine::NavMesh& mesh, const Vec3& from, const Vec3& to) {
    const std::vector<Vec3> path = mesh.path(from, to, kReach);
    if (path.empty()) return false;
    const Vec3 end = path.back();
    return glm::distance(engine::Vec2(end.x, end.z), engine::Vec2(to.x, to.z)) <= kReached;
}

// Every place the boy must get to, and whether he can; refused as a line
// when the house has no spawn, key or hiding place to check.
void checkReach(HouseScene& house, HouseCheck::Verdict& verdict) {
    const engine::Scene& scene = house.scene();
    const engine::SceneObject* spawn = scene.find("SpawnPoint");
    if (!spawn) {
        // Without a spawn there is nowhere to walk from, so no place is tested. This is a failure
        // and not a refusal, so the later stages still run.
        verdict.failures.push_back("no spawn point in the house");
        return;
    }
    const std::vector<Target> targets = targetsOf(scene);
    // Matches by prefix because a hiding place's name goes on with that of its furniture.
    const auto count = [&targets](std::string_view prefix) {
        return std::ranges::count_if(
            targets, [prefix](const Target& t) { return t.name.starts_with(prefix); });
    };
    if (count("hiding place") == 0) verdict.failures.push_back("no hiding place in the house");
    if (count("front door") == 0) verdict.failures.push_back("no way out of the house");
    for (const Target& target : targets) {
        const bool reached = walkable(house.engine().navMesh(), spawn->position(), target.at);
        verdict.reach.push_back({target.name, reached});
        if (!reached)
            verdict.failures.push_back(
                fmt::format("{} at ({:.1f}, {:.1f}) cannot be walked to from the spawn",
                            target.name, target.at.x, target.at.z));
    }
}

// Any one sign is enough: sight itself, a chase under way, or a catch that has begun to count.
bool sees(const game::Enemy& mother) {
    return mother.seePlayer || mother.chasing() || mother.catchProgress() != 0;
}

void checkIdle(const engine::MapSource::Drawing& drawing, const HouseCheck::Options& options,
               HouseCheck::Verdict& verdict) {
    for (const std::uint32_t seed : options.patrolSeeds) {
        // Each seed gets a fresh house, so nothing of one patrol carries over into the next.
        HouseScene house(drawing, options.assetsDir, seed);
        if (engine::Refusal refusal = house.start()) {
            verdict.refused = refusal.reason();
            return;
        }
        engine::SceneObject* mother = house.scene().find("Mother");
        const game::Enemy* enemy = mother ? mother->getComponent<game::Enemy>() : nullptr;
        // Starts at -1, the mark for never seen; a sighting at time 0 still counts, as the test
        // below is for 0 or more.
        HouseCheck::Idle idle{seed, -1.0};
        if (!enemy) {
            verdict.failures.push_back("no mother in the house");
            return;
        }
        int frame = 0;
        house.play(options.idleSeconds, [&](double time) {
            // The frame counter moves only while she is active, so her position is kept at every
            // 30th active frame: the 30th, the 60th and so on.
            if (mother->activeInHierarchy() && ++frame % 30 == 0)
                verdict.idleWalk.push_back(mother->position());
            if (!sees(*enemy)) return true;
            // The time is noted in the same call that returns false, so it is that of the first
            // sighting.
            idle.seenAt = time;
            return false;
        });
        verdict.idle.push_back(idle);
        if (idle.seenAt >= 0.0)
            verdict.failures.push_back(
                fmt::format("patrol seed {}: she sees the boy standing at the spawn after {:.1f} s",
                            seed, idle.seenAt));
    }
}

// One skill's games counted; the first faulty game's fault is a line.
HouseCheck::BatchFigures countGames(const HouseCheck::Batch& batch,
                                    std::span<const HouseGame> games,
                                    std::vector<std::string>& failures) {
    // The counts start at zero beside a copy of the batch, which judge() reads the band from.
    HouseCheck::BatchFigures figures{batch};
    for (const HouseGame& game : games) {
        ++figures.games;
        figures.won += game.won ? 1 : 0;
        figures.catches += game.catches;
        if (!game.fault.empty()) {
            // Only the first fault is spelled out here; judge() adds the total when there are
            // more, so one shared cause does not fill the list. A faulty game is not also counted
            // as stuck.
            if (figures.faulty++ == 0)
                failures.push_back(
                    fmt::format("skill {}: game seed {}: {}", game.skill, game.seed, game.fault));
        } else if (!game.ended) {
            ++figures.stuck;
        }
    }
    return figures;
}

void judge(const HouseCheck::BatchFigures& figures, std::vector<std::string>& failures) {
    const HouseCheck::Batch& batch = figures.batch;
    // The share is taken over all games of the batch, stuck and faulty ones included. Both ends of
    // the band pass: for 40 games and a band of 0.15 to 0.80, 6 to 32 wins are accepted, while 5
    // wins give 0.125 and fail.
    const double share = figures.wonShare();
    if (share < batch.fewestWins || share > batch.mostWins)
        failures.push_back(
            fmt::format("skill {}: {} of {} games won ({:.0f} %), outside {:.0f} to {:.0f} %",
                        batch.skill, figures.won, figures.games, share * 100.0,
                        batch.fewestWins * 100.0, batch.mostWins * 100.0));
    if (figures.stuck > 0)
        failures.push_back(fmt::format("skill {}: {} of {} games never ended", batch.skill,
                                       figures.stuck, figures.games));
    if (figures.faulty > 1)
        failures.push_back(fmt::format("skill {}: {} of {} games faulty in all", batch.skill,
                                       figures.faulty, figures.games));
}

void checkBatches(const engine::MapSource::Drawing& drawing, const HouseCheck::Options& options,
                  HouseCheck::Verdict& verdict) {
    if (options.games <= 0) return;
    // Games are laid out batch after batch, each with seeds 1 to `games`, so the skills are
    // compared on the same seeds.
    std::vector<HouseBatch::Game> games;
    for (const HouseCheck::Batch& batch : options.batches)
        for (int seed = 1; seed <= options.games; ++seed)
            games.push_back({batch.skill, static_cast<std::uint32_t>(seed)});
    verdict.games = HouseBatch(options.program, options.assetsDir, options.jobs)
                        .play(drawing, games, options.progress);
    const std::span<const HouseGame> played(verdict.games);
    for (std::size_t b = 0; b < options.batches.size(); ++b) {
        // Relies on play() returning one result per game in the order given: with 40 games a
        // batch, batch 1 is the slice from 40 to 79.
        verdict.batches.push_back(countGames(options.batches[b],
                                             played.subspan(b * options.games, options.games),
                                             verdict.failures));
        judge(verdict.batches.back(), verdict.failures);
    }
}

} // namespace

HouseCheck::Verdict HouseCheck::check(const engine::MapSource::Drawing& drawing,
                                      const Options& options) {
    const auto started = std::chrono::steady_clock::now();
    Verdict verdict;
    {
        // The block ends this scene's life before checkIdle builds its own. Without patrol seeds,
        // seed 1 serves for the reach test and the idle stage has nothing to run.
        HouseScene house(drawing, options.assetsDir,
                         options.patrolSeeds.empty() ? 1u : options.patrolSeeds.front());
        if (engine::Refusal refusal = house.start())
            verdict.refused = refusal.reason();
        else
            checkReach(house, verdict);
    }
    if (verdict.refused.empty()) checkIdle(drawing, options, verdict);
    if (verdict.refused.empty()) checkBatches(drawing, options, verdict);
    // Put at the front because reach failures may already be listed when a later patrol seed
    // refuses. It also makes fair() false, which looks only at `failures`.
    if (!verdict.refused.empty())
        verdict.failures.insert(verdict.failures.begin(),
                                "the house does not start: " + verdict.refused);
    verdict.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return verdict;
}

} // namespace app
