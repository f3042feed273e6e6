/*
 * Ties a navigation mesh to the life of a component. Waking collects the scene's boxes and gets a
 * mesh for them; enabling and disabling then add the surface to the engine's navigation and take
 * it out. A null mesh_ marks a failed build, and the later steps test for it.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/log/Log.h"
#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/object/DebugShapes.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Systems.h"
#include "engine/reflection/Describer.h"

namespace engine {

NavMeshSurface::NavMeshSurface() = default;

NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::describe(Describer& d) {
    d.field("cellSize", settings.cellSize);
    d.field("cellHeight", settings.cellHeight);
    d.field("agentRadius", settings.agentRadius);
    d.field("agentHeight", settings.agentHeight);
    d.field("agentMaxClimb", settings.agentMaxClimb);
    d.field("agentMaxSlope", settings.agentMaxSlope);
    d.field("layerMask", layerMask);
}

Refusal NavMeshSurface::checkFields() const {
    if (Refusal refusal = settings.problem()) return refusal;
    // Reached only with settings in range; collects with the same layer mask as awake, so the grid
    // checked is over the same choice of colliders.
    return NavMeshBuilder::checkGrid(NavMeshGeometry::collect(object().scene(), layerMask),
                                     settings);
}

void NavMeshSurface::awake() {
    Refusal refusal = Refusal::none();
    mesh_ =
        NavMeshCache::get(NavMeshGeometry::collect(object().scene(), layerMask), settings, refusal);
    if (!mesh_)
        Log::error("{}: {}: the navigation mesh could not be built: {}", object().scene().name(),
                   object().path(), refusal.reason());
}

void NavMeshSurface::onEnable() {
    // Scene::activate calls awake first, so the mesh is already there unless its build failed.
    if (mesh_) engine().navMesh().add(*this);
}

void NavMeshSurface::onDisable() {
    engine().navMesh().remove(*this);
}

void NavMeshSurface::drawDebug(DebugShapes& shapes) const {
    if (!mesh_) return;
    constexpr Color kMeshColor{0.2f, 0.7f, 1.0f, 0.6f};
    // Lifted off the floor so the wireframe does not fight it for depth.
    constexpr Vec3 kLift{0.0f, 0.03f, 0.0f};
    const std::vector<Vec3> ends = mesh_->edges();
    // Points 0 and 1 are one edge, 2 and 3 the next; an odd last point is left out.
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2)
        shapes.line(ends[i] + kLift, ends[i + 1] + kLift, kMeshColor);
}

} // namespace engine
