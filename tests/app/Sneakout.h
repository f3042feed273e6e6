#pragma once

#include <string>
#include <vector>

// Runs the real `sneakout` binary and collects what it printed.
struct Sneakout {
    int status = -1;
    std::string out;
    std::string err;

    static Sneakout run(const std::vector<std::string>& args);
};
