#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {
class Settings;
class Systems;
} // namespace engine

namespace game {

// The seed of the house the store holds in force (flowkeys::kHouseSeed): 0
// for the shipped house, which a stored value out of range also plays, with
// a warning.
std::uint32_t houseSeedInForce(const engine::Settings& store);

// How a house is named to the player: "House 1234", or "The family house".
std::string houseName(std::uint32_t seed);

// Readies an engine's houses before its first scene: the house level's
// "house.txt" is drawn from the seed in force each time it loads (the shipped
// file for 0), and the menu's proven seeds are read from `assetsDir`.
void installHouses(engine::Systems& engine, const std::filesystem::path& assetsDir);

} // namespace game
