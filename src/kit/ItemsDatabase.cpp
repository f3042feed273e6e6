/*
 * Looks up item records by id and refuses a list in which a hand scale is not positive.
 */
#include "kit/ItemsDatabase.h"

#include "engine/reflection/Describer.h"

#include <algorithm>
#include <fmt/format.h>

namespace kit {

void ItemsDatabase::describe(engine::Describer& d) {
    d.field("items", items);
}

engine::Refusal ItemsDatabase::checkFields() const {
    // The comparison is negated so that NaN, which is not greater than anything, is refused too.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!(items[i].handScale > 0.0f))
            return engine::Refusal(fmt::format("items[{}].handScale: expected more than 0, got {}",
                                               i, items[i].handScale));
    return engine::Refusal::none();
}

const Database* ItemsDatabase::find(int id) const {
    // The first match wins; the pointer leads into `items` and dangles once the vector
    // reallocates.
    const auto found = std::find_if(items.begin(), items.end(),
                                    [id](const Database& item) { return item.id == id; });
    return found == items.end() ? nullptr : &*found;
}

} // namespace kit
