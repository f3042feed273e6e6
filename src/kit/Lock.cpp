/*
 * Takes a lock off once: removed_ is set first, so a second call, or one made from within
 * door->removeLock, returns at once.
 */
#include "kit/Lock.h"

#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "kit/Lockable.h"

namespace kit {

void Lock::describe(engine::Describer& d) {
    d.field("door", door);
    d.operation("RemoveLock", &Lock::RemoveLock);
}

void Lock::RemoveLock() {
    if (removed_) return;
    removed_ = true;
    object().setActive(false);
    if (door) door->removeLock();
}

void Lock::interact(Inventory*) {
    RemoveLock();
}

} // namespace kit
