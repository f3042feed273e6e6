#pragma once

#include "app/houses/HouseAcceptance.h"
#include "app/houses/HouseCheck.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace app {

// `sneakout house ...`: the fairness check of a drawing of the house, its
// figures and verdict printed and its plan drawn.
class HouseTool {
public:
    struct Args {
        std::filesystem::path file;
        int games = 40;
        int jobs = 0;
        std::filesystem::path picture;
        // For the houses drawn from seeds: the first seed, how many to prove.
        std::uint32_t seed = 1;
        int tries = HouseAcceptance::kTries;
        int count = 24;
        std::filesystem::path out;
    };

    HouseTool(std::filesystem::path assetsDir, std::FILE* out, std::FILE* err,
              HouseAcceptance::Generator generator = {})
        : assetsDir_(std::move(assetsDir)), out_(out), err_(err), generator_(std::move(generator)) {
    }

    // 0 for a fair house, 1 for an unfair one, 2 for a file that cannot be
    // read or a picture that cannot be written.
    int check(const Args& args);
    // Prints the first seed from `args.seed` whose house is fair, each seed
    // tried on `err`: 0, or 1 when none is within `args.tries`.
    int pick(const Args& args);
    // Writes `args.out`, a JSON list of the first `args.count` seeds from
    // `args.seed` whose houses are fair: 0, 1 when too few are within
    // `args.tries` of each other, 2 when it cannot be written.
    int prove(const Args& args);
    // The seed a run asked for (`args.seed`), or the first fair one after
    // it, into `settled`; each seed tried is told on `err`, then the one
    // settled on. A seed of the assets' proven list was checked when the
    // list was made, and is taken as it is. 0, or 2 when none is within
    // `args.tries` (nothing is to run).
    int settle(const Args& args, std::uint32_t& settled);

    // The figures and the verdict, as `check` prints them.
    static void print(std::FILE* out, const std::string& name, const HouseCheck::Options& options,
                      const HouseCheck::Verdict& verdict);

private:
    // With `eachGame`, the games played so far are told on `err` as they end.
    HouseCheck::Options optionsFor(const Args& args, bool eachGame) const;
    HouseAcceptance::Report reportOn() const;

    std::filesystem::path assetsDir_;
    std::FILE* out_;
    std::FILE* err_;
    HouseAcceptance::Generator generator_;
};

} // namespace app
