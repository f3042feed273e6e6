#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The mother. The house has one: the first to wake keeps the slot and a
// later copy removes its own object.
class Enemy : public engine::Component {
public:
    static engine::Ref<Enemy> Instance;

protected:
    void awake() override;
};

} // namespace game
