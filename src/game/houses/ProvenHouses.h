#pragma once

#include "engine/refusal/Refusal.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// The seeds whose houses passed the whole check of a fair house, from the
// assets' "houses/proven.json", a list of seeds 1 to 2^31-1 ([12, 345, ...]):
// the menu's "New house" draws among them, at once. Kept among the engine's
// services, where the run puts it before the first scene.
class ProvenHouses {
public:
    static constexpr const char* kFileName = "houses/proven.json";
    // The seeds a house is drawn from, as the store keeps them.
    static constexpr std::uint32_t kLastSeed = 2147483647u;

    // None with the seeds taken, or the one line that names the file and
    // what was wrong ("proven.json: [2]: expected a seed 1 to 2147483647,
    // got -4"); the seeds are then none.
    engine::Refusal load(const std::filesystem::path& file);
    // The assets folder's file; a missing or bad one leaves no seeds.
    void loadFrom(const std::filesystem::path& assetsDir);

    const std::vector<std::uint32_t>& seeds() const { return seeds_; }
    // Why there are no seeds, the first time it is asked, then empty: the
    // menu that dims its "New house" says why once a run.
    std::string tellWhyNone();

private:
    std::vector<std::uint32_t> seeds_;
    std::string whyNone_;
};

} // namespace game
