/*
 * Fills a queue with copies of one template at scene start, lends them from the front and takes
 * them back at the end, so the ball idle longest goes out first. Lent balls are not tracked; only
 * ReturnToPool brings them back.
 */
#include "game/hand/ObjectPooler.h"

#include "engine/content/ObjectCopy.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"

namespace game {

void ObjectPooler::describe(engine::Describer& d) {
    d.field("objectToPool", objectToPool);
    d.field("poolSize", poolSize, {0, kMostPooled});
}

void ObjectPooler::start() {
    if (!objectToPool)
        return engine::Log::warning("ObjectPooler: {} has no template", object().path());
    // A size of zero leaves the queue empty, and the first request then makes its own copy.
    for (int i = 0; i < poolSize; ++i)
        objectPool.emplace_back(&engine::ObjectCopy::make(*objectToPool, objectToPool->position(),
                                                          objectToPool->rotation()));
}

engine::SceneObject* ObjectPooler::GetPooledObject(const engine::Vec3& position,
                                                   const engine::Quat& rotation) {
    // A ball that left with its scene is no longer there to give.
    while (!objectPool.empty() && !objectPool.front())
        objectPool.pop_front();
    if (objectPool.empty()) {
        if (!objectToPool) return nullptr;
        engine::SceneObject& copy = engine::ObjectCopy::make(*objectToPool, position, rotation);
        copy.setActive(true);
        return &copy;
    }
    engine::SceneObject* ball = objectPool.front().get();
    objectPool.pop_front();
    // Placed before it is shown, so it does not appear where it was given back.
    ball->setPosition(position);
    ball->setRotation(rotation);
    ball->setActive(true);
    return ball;
}

// Give each ball back once: a second call queues it twice, and two callers would share it.
void ObjectPooler::ReturnToPool(engine::SceneObject& obj) {
    obj.setActive(false);
    objectPool.emplace_back(&obj);
}

} // namespace game
