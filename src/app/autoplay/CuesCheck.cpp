#include "app/autoplay/CuesCheck.h"

#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "game/mother/Enemy.h"
#include "game/mother/StealthCues.h"
#include "kit/PlayerController.h"

#include <cmath>
#include <fmt/format.h>

namespace app {

namespace {

// As near as two computations of one point or length agree.
constexpr float kSame = 1e-3f;
// Where she puts a noise on the floor.
constexpr float kLearnReach = 1.0f;
constexpr float kSearchReach = 1.5f;

float flatDistance(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

bool isNone(const engine::Vec3& point) {
    return glm::dot(point, point) < 1e-10f;
}

// She walks to the point she believes in: her agent is headed there and
// neither sight nor a standing search holds her.
bool walksToBelief(const game::Enemy& her) {
    const auto* agent = her.object().getComponent<engine::NavAgent>();
    const engine::Vec3 point = her.believedPoint();
    return !her.seePlayer && her.searchProgress() == 0 && !isNone(point) && agent &&
           agent->enabled() && glm::distance(agent->destination(), point) <= 0.01f;
}

// How far off she hears him: her whole closeDistance, half of it while he
// crouches, nothing while he stands still or hides.
float hearingOf(const game::Enemy& her, const kit::PlayerController& him) {
    if (!him.moving || him.hidingPlace) return 0.0f;
    return him.crouching ? her.closeDistance * 0.5f : her.closeDistance;
}

} // namespace

void CuesCheck::afterFrame(engine::Engine& engine) {
    ++frame_;
    find(engine);
    const game::StealthCues* cues = cues_.get();
    if (!cues || !cues->object().activeInHierarchy() || !cues->enabled() || !cues->cuesOn()) return;
    const std::string wrong = mismatch(engine, *cues);
    if (const game::Enemy* her = cues->enemy.get()) beliefBefore_ = her->believedPoint();
    if (wrong.empty()) return;
    if (disagreements_ == 0) first_ = fmt::format("frame {}: {}", frame_, wrong);
    ++disagreements_;
}

void CuesCheck::find(engine::Engine& engine) {
    const engine::Scene* scene = engine.scenes().active();
    if (!scene || sceneStart_ == engine.scenes().startCount()) return;
    sceneStart_ = engine.scenes().startCount();
    cues_ = nullptr;
    for (const auto& object : scene->objects())
        if (auto* cues = object->getComponent<game::StealthCues>()) cues_ = cues;
}

std::string CuesCheck::mismatch(engine::Engine& engine, const game::StealthCues& cues) const {
    const game::Enemy* her = cues.enemy.get();
    const kit::PlayerController* him = cues.player.get();
    if (!her || !him || !her->object().activeInHierarchy()) return "";
    if ((cues.sign() == "!") != her->seePlayer) return "\"!\" and her sight";
    if ((cues.sign() == "?") != walksToBelief(*her)) return "\"?\" and her walk";
    if (std::abs(cues.meterRadius() - hearingOf(*her, *him)) > kSame)
        return "the meter and her hearing";
    for (const game::StealthCues::Ring& ring : cues.knocks()) {
        if (ring.age > 0.0f) continue;
        const float apart = flatDistance(ring.at, her->object().position());
        if (ring.reached != (ring.radius + kSame >= apart)) return "a ring's edge and her place";
        const engine::NavMesh& mesh = engine.navMesh();
        const engine::Vec3 point = mesh.nearestPoint(ring.at, kLearnReach).value_or(ring.at);
        // Her search may have put the point on her floor again, a little farther off.
        const engine::Vec3 searched = mesh.nearestPoint(point, kSearchReach).value_or(point);
        const bool believes = glm::distance(her->believedPoint(), point) <= kSame ||
                              glm::distance(her->believedPoint(), searched) <= kSame;
        // Sight, his own steps or her arrival there may take over in the same frame.
        const bool overtaken = her->seePlayer || her->searchProgress() != 0 ||
                               hearingOf(*her, *him) >= glm::distance(her->object().position(),
                                                                      him->object().position());
        if (ring.reached && !believes && !overtaken) return "a ring she took and her search";
        const bool believedBefore = glm::distance(beliefBefore_, point) <= kSame;
        if (!ring.reached && believes && !believedBefore)
            return "a ring she did not take and her search";
    }
    return "";
}

std::string CuesCheck::line() const {
    if (disagreements_ == 0) return "stealth cues: 0 frames disagreed with the mother";
    return fmt::format("stealth cues: {} frames disagreed with the mother, the first at {}",
                       disagreements_, first_);
}

} // namespace app
