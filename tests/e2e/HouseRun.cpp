/*
 * Starts the game as its own process, headless and from the house, and reads back what it printed
 * and stored. Each command gets the same data folder, so a value stored before a run is there when
 * the game starts, and what the game saves can be read afterwards.
 */
#include "HouseRun.h"

void HouseRun::runHouse(const std::filesystem::path& script, const char* seconds,
                        const std::vector<std::string>& traces) {
    run = Sneakout::run(houseArgs(script, seconds, traces));
    ASSERT_EQ(run.status, 0) << run.err;
}

std::vector<std::string> HouseRun::houseArgs(const std::filesystem::path& script,
                                             const char* seconds,
                                             const std::vector<std::string>& traces) const {
    std::vector<std::string> args{"--headless", "--scene",    "GamePlay",           "--seed",
                                  "1",          "--data-dir", data.path().string(), "--verbose"};
    args.insert(args.end(), {"--input", script.string(), "--seconds", seconds});
    for (const std::string& what : traces)
        args.insert(args.end(), {"--trace", what});
    return args;
}

std::filesystem::path HouseRun::beside(const char* file) {
    return std::filesystem::path(__FILE__).parent_path() / file;
}

void HouseRun::store(const char* key, int value) const {
    const Sneakout set = Sneakout::run(
        {"settings", "set", key, "int", std::to_string(value), "--data-dir", data.path().string()});
    ASSERT_EQ(set.status, 0) << set.err;
}

int HouseRun::stored(const char* key) const {
    const Sneakout got =
        Sneakout::run({"settings", "get", key, "--data-dir", data.path().string()});
    // A failed lookup reads as 0, so a test that expects 0 also accepts a missing key.
    return got.status == 0 ? std::stoi(got.out) : 0;
}

bool HouseRun::nothingWentWrong() const {
    // The newline in front ties the letter to the start of a line, so the same characters inside a
    // message do not count.
    return run.out.find("\nW ") == std::string::npos && run.out.find("\nE ") == std::string::npos;
}
