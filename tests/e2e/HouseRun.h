#pragma once

#include "app/Sneakout.h"
#include "app/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The shipped game played headless from the house, seed 1, on a store of
// its own, with what the test traces printed after every frame and the
// debug lines on stderr.
class HouseRun : public ::testing::Test {
protected:
    void runHouse(const std::filesystem::path& script, const char* seconds,
                  const std::vector<std::string>& traces);
    // The command line of such a run.
    std::vector<std::string> houseArgs(const std::filesystem::path& script, const char* seconds,
                                       const std::vector<std::string>& traces) const;
    // A file beside the end-to-end tests.
    static std::filesystem::path beside(const char* file);
    void store(const char* key, int value) const;
    // 0 when the key is absent, as the game reads it.
    int stored(const char* key) const;
    // The run logged neither a warning nor an error.
    bool nothingWentWrong() const;

    TempFolder data;
    Sneakout run;
};
