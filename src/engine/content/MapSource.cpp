/*
 * Hands a map's drawing over from a replaceable callback; with no callback set, the answer is
 * nullopt.
 */
#include "engine/content/MapSource.h"

#include <utility>

namespace engine {

void MapSource::setProvider(Provider provider) {
    provider_ = std::move(provider);
}

std::optional<MapSource::Drawing> MapSource::drawingFor(std::string_view map) const {
    if (!provider_) return std::nullopt;
    return provider_(map);
}

} // namespace engine
