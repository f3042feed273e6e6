/*
 * Reads a JSON list of seeds in one pass that takes the whole list or nothing, while loadFrom
 * keeps the reason of a refusal until tellWhyNone hands it out and clears it.
 */
#include "game/houses/ProvenHouses.h"

#include "engine/content/JsonFile.h"

#include <fmt/format.h>
#include <utility>

namespace game {

engine::Refusal ProvenHouses::load(const std::filesystem::path& file) {
    // Cleared before the first check, so each refusal below leaves no seeds from an earlier load.
    seeds_.clear();
    engine::JsonFile::Json document;
    if (engine::Refusal refusal = engine::JsonFile::read(file, document)) return refusal;
    const std::string name = file.filename().string();
    if (!document.is_array() || document.empty())
        return engine::Refusal(fmt::format("{}: expected a list of seeds, got {}", name,
                                           engine::JsonFile::shown(document)));
    std::vector<std::uint32_t> seeds;
    for (std::size_t i = 0; i < document.size(); ++i) {
        const auto& seed = document[i];
        // The type is tested first, so 2.0 or a string is refused before get; reading 64 signed
        // bits lets -4 and 2147483648 fail the range instead of wrapping.
        if (!seed.is_number_integer() || seed.get<std::int64_t>() < 1 ||
            seed.get<std::int64_t>() > kLastSeed)
            return engine::Refusal(fmt::format("{}: [{}]: expected a seed 1 to {}, got {}", name, i,
                                               kLastSeed, engine::JsonFile::shown(seed)));
        seeds.push_back(static_cast<std::uint32_t>(seed.get<std::int64_t>()));
    }
    seeds_ = std::move(seeds);
    return engine::Refusal::none();
}

void ProvenHouses::loadFrom(const std::filesystem::path& assetsDir) {
    whyNone_ = load(assetsDir / kFileName).reason();
}

std::string ProvenHouses::tellWhyNone() {
    return std::exchange(whyNone_, std::string());
}

} // namespace game
