#include "kit/HidingPlace.h"

#include "engine/scene/Describer.h"

namespace kit {

void HidingPlace::describe(engine::Describer& d) {
    d.field("kind", kind);
    d.field("enemyStandPoint", enemyStandPoint);
    d.field("hidingAnchor", hidingAnchor);
}

} // namespace kit
