#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Runs the real `sneakout` binary and collects what it printed.
struct Sneakout {
    // -1 when the run did not exit by itself.
    int status = -1;
    std::string out;
    std::string err;

    // `input` is what the run reads on its standard input; `environment`
    // ("NAME=value") goes over this process's own.
    static Sneakout run(const std::vector<std::string>& args,
                        const std::filesystem::path& input = "/dev/null",
                        const std::vector<std::string>& environment = {});
    // Runs `commands` as `sh -e` would, in the folder `in`, with the
    // variables of `environment` ("NAME=value") over this process's own.
    static Sneakout shell(const std::string& commands, const std::filesystem::path& in,
                          const std::vector<std::string>& environment);
    // Sends the run `signal` once it has printed the whole line `line`:
    // SIGKILL, as a player's machine losing power would, leaves in `out`
    // what came before; after any other signal `out` holds all it printed.
    static Sneakout killedAt(const std::vector<std::string>& args, std::string_view line,
                             int signal = SIGKILL);
    // Kills the run (SIGKILL) `after` it started, unless it ended before;
    // what it printed is not kept.
    static Sneakout killedAfter(const std::vector<std::string>& args,
                                std::chrono::microseconds after);
};
