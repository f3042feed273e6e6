#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Systems.h"
#include "engine/log/Log.h"
#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Scene.h"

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

std::string NavMeshSurface::checkFields() const {
    if (std::string reason = settings.problem(); !reason.empty()) return reason;
    const std::string reason =
        NavMeshBuilder::checkGrid(NavMeshGeometry::collect(object().scene(), layerMask), settings);
    return reason.empty() ? reason : "cellSize: " + reason;
}

void NavMeshSurface::awake() {
    std::string error;
    mesh_ = NavMeshBuilder::build(NavMeshGeometry::collect(object().scene(), layerMask), settings,
                                  error);
    if (!mesh_)
        Log::error("{}: {}: the navigation mesh could not be built: {}", object().scene().name(),
                   object().path(), error);
}

void NavMeshSurface::onEnable() {
    if (mesh_) engine().navMesh().add(*this);
}

void NavMeshSurface::onDisable() {
    engine().navMesh().remove(*this);
}

} // namespace engine
