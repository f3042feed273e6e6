#pragma once

#include "app/houses/HouseCheck.h"
#include "engine/refusal/Refusal.h"

#include <filesystem>
#include <string>

namespace app {

// The plan of a house from above, as a PNG: walls, doors and the front door,
// furniture, the marks (the spawn blue, the mother's start purple), where the mother walked
// (grey-blue dots, from the games and the idle runs) and where the boy was caught (red, stronger
// where more often). One cell of the drawing is kCell pixels a side.
class HousePicture {
public:
    static constexpr int kCell = 24;

    // `furniture` holds the cells the house scene builds furniture of.
    static engine::Refusal write(const std::filesystem::path& file, const std::string& drawing,
                                 const std::string& furniture, const HouseCheck::Verdict& verdict);
    // The furniture cells the house scene of `assetsDir` names, "=HVBX".
    static std::string furnitureOf(const std::filesystem::path& assetsDir);
};

} // namespace app
