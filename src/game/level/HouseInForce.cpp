/*
 * Decides which house is played from the seed in the settings and supplies its drawing.
 * installHouses registers a provider that calls houseSeedInForce on each request, so a changed
 * seed counts from the next request on.
 */
#include "game/level/HouseInForce.h"

#include "engine/content/MapSource.h"
#include "engine/log/Log.h"
#include "engine/object/Systems.h"
#include "engine/settings/Settings.h"
#include "game/houses/HousePlan.h"
#include "game/houses/ProvenHouses.h"
#include "game/level/FlowKeys.h"

#include <fmt/format.h>

namespace game {

namespace {

// The drawing the house scene names; a generated one stands in for it.
constexpr std::string_view kHouseMap = "house.txt";

} // namespace

std::uint32_t houseSeedInForce(const engine::Settings& store) {
    const int seed = store.getInt(flowkeys::kHouseSeed);
    // The sign is checked before the cast, because -1 would otherwise become 4294967295.
    if (seed >= 0) return static_cast<std::uint32_t>(seed);
    engine::Log::warning("{} {} is no house's seed; the family house plays", flowkeys::kHouseSeed,
                         seed);
    return 0;
}

std::string houseName(std::uint32_t seed) {
    return seed == 0 ? std::string("The family house") : fmt::format("House {}", seed);
}

void installHouses(engine::Systems& engine, const std::filesystem::path& assetsDir) {
    engine.services().get<ProvenHouses>().loadFrom(assetsDir);
    // The callback keeps a reference to the engine, so the engine must outlive it.
    engine.services().get<engine::MapSource>().setProvider(
        [&engine](std::string_view map) -> std::optional<engine::MapSource::Drawing> {
            if (map != kHouseMap) return std::nullopt;
            const std::uint32_t seed = houseSeedInForce(engine.settings());
            // An empty answer means no drawing is supplied here, which leaves seed 0 to the
            // shipped file.
            if (seed == 0) return std::nullopt;
            return engine::MapSource::Drawing{fmt::format("house-seed-{}.txt", seed),
                                              HousePlan::generate(seed)};
        });
}

} // namespace game
