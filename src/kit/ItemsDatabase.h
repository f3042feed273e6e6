#pragma once

#include "engine/object/Component.h"
#include "kit/Database.h"

#include <vector>

namespace kit {

// The level's list of items the inventory can take.
class ItemsDatabase : public engine::Component {
public:
    std::vector<Database> items;

    void describe(engine::Describer& d) override;
    engine::Refusal checkFields() const override;

    // The record of `id`; null when the list has none.
    const Database* find(int id) const;
};

} // namespace kit
