#pragma once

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
    };

    HouseTool(std::filesystem::path assetsDir, std::FILE* out, std::FILE* err)
        : assetsDir_(std::move(assetsDir)), out_(out), err_(err) {}

    // 0 for a fair house, 1 for an unfair one, 2 for a file that cannot be
    // read or a picture that cannot be written.
    int check(const Args& args);

    // The figures and the verdict, as `check` prints them.
    static void print(std::FILE* out, const std::string& name, const HouseCheck::Options& options,
                      const HouseCheck::Verdict& verdict);

private:
    HouseCheck::Options optionsFor(const Args& args) const;

    std::filesystem::path assetsDir_;
    std::FILE* out_;
    std::FILE* err_;
};

} // namespace app
