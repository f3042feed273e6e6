/*
 * Finds a record by linear search, so the first one with the id wins. The result points into items
 * and goes stale once that vector reallocates.
 */
#include "kit/ItemsDatabase.h"

#include "engine/reflection/Describer.h"

#include <algorithm>

namespace kit {

void ItemsDatabase::describe(engine::Describer& d) {
    d.field("items", items);
}

const Database* ItemsDatabase::find(int id) const {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [id](const Database& item) { return item.id == id; });
    return found == items.end() ? nullptr : &*found;
}

} // namespace kit
