#pragma once

#include "engine/math/Math.h"
#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

#include <deque>

namespace game {

// Reusable copies of one template, the balls of the gun: idle ones wait
// hidden in a queue; when it runs dry a new copy is made, which joins the
// queue once it is given back, so the pool grows past its size after a
// burst and never shrinks.
class ObjectPooler : public engine::Component {
public:
    // The hidden object of the scene that is copied.
    engine::Ref<engine::SceneObject> objectToPool;
    // A hundred times the gun's own pool; each copy is a whole ball.
    static constexpr int kMostPooled = 1000;
    int poolSize = 10;
    std::deque<engine::Ref<engine::SceneObject>> objectPool;

    void describe(engine::Describer& d) override;

    // A ball shown at `position` and `rotation`; none without a template.
    engine::SceneObject* GetPooledObject(const engine::Vec3& position,
                                         const engine::Quat& rotation);
    void ReturnToPool(engine::SceneObject& obj);

protected:
    void start() override;
};

} // namespace game
