#pragma once

#include "engine/navigation/NavMeshSettings.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicsLayers.h"

#include <memory>

namespace engine {

class DetourMesh;

// Builds the scene's navigation mesh when it wakes, from every solid box
// collider that stays put (see NavMeshGeometry) on a layer of `layerMask`,
// or takes the one built from the same boxes earlier in the process or by
// the build (see NavMeshCache);
// leave the doors' layer out so that closed doors do not wall off rooms.
// A failed build is logged as an error naming the scene.
class NavMeshSurface : public Component {
public:
    NavMeshSettings settings;
    int layerMask = kAllLayers;

    NavMeshSurface();
    ~NavMeshSurface() override;

    void describe(Describer& d) override;
    // The settings' ranges, and a grid over the scene's boxes that can be built.
    Refusal checkFields() const override;
    // Null until built, and when the build failed.
    const DetourMesh* mesh() const { return mesh_.get(); }
    // The mesh as a wireframe.
    void drawDebug(DebugShapes& shapes) const override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<const DetourMesh> mesh_;
};

} // namespace engine
