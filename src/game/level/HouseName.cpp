/*
 * Writes the current house's name to a label once, at start; a later seed change is not followed.
 */
#include "game/level/HouseName.h"

#include "engine/reflection/Describer.h"
#include "engine/ui/Text.h"
#include "game/level/HouseInForce.h"

namespace game {

void HouseName::describe(engine::Describer& d) {
    d.field("label", label);
}

void HouseName::start() {
    if (label) label->text = houseName(houseSeedInForce(settings()));
}

} // namespace game
