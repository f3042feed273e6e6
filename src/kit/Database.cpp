/*
 * Registers an item record's five fields with the describer, each under its own member name.
 */
#include "kit/Database.h"

#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"

namespace kit {

void Database::describe(engine::Describer& d) {
    d.field("name", name);
    d.field("id", id);
    d.field("itemTemplate", itemTemplate);
    d.field("handPosID", handPosID);
    d.field("handScale", handScale);
}

} // namespace kit
