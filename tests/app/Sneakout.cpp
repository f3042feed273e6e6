/*
 * Starts child processes with posix_spawn and turns their end and output into a Sneakout. run()
 * and shell() both go through collect(), which captures the streams in files and reads them once
 * the child has ended. killedAt() reads a pipe instead, because it must see a line while the child
 * still runs, and killedAfter() goes by time and keeps no output. Each of them waits for its
 * child, so none is left as a zombie.
 */
#include "Sneakout.h"

#include "TempFolder.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX has the program declare this itself.
extern char** environ;

namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An argument or environment vector as exec takes it; it points into `strings`.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    // The pointers hold while `strings` lives and is not changed, so callers keep the vector in a
    // named variable until the spawn is done.
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    // exec finds the end of the vector by this null.
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> commandLine(const std::vector<std::string>& args) {
    // The first entry is both the program's argv[0] and the path posix_spawn opens; it does not
    // search PATH.
    std::vector<std::string> argv{SNEAKOUT_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

// This process's environment with `overrides` ("NAME=value") put over it.
std::vector<std::string> environmentWith(const std::vector<std::string>& overrides) {
    std::vector<std::string> result;
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        bool overridden = false;
        for (const std::string& override : overrides)
            overridden = overridden || nameOf(override) == nameOf(variable);
        // An overridden variable is left out, not just followed by the new one: with two entries
        // of one name, which of them counts is up to the reader.
        if (!overridden) result.push_back(variable);
    }
    result.insert(result.end(), overrides.begin(), overrides.end());
    return result;
}

// Runs `argv` with `environment` and `input` on its standard input, its output
// streams captured in files.
Sneakout collect(std::vector<std::string> argv, std::vector<std::string> environment,
                 const std::filesystem::path& input) {
    // Files take any amount of output on both streams, whereas a full pipe would block the child
    // while this process waits for it.
    TempFolder capture;
    const std::string outFile = (capture.path() / "out").string();
    const std::string errFile = (capture.path() / "err").string();
    std::vector<char*> pointers = pointersTo(argv);
    std::vector<char*> variables = pointersTo(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    Sneakout result;
    if (posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), variables.data()) == 0) {
        int raw = 0;
        waitpid(pid, &raw, 0);
        // An exit with 2 gives 2; an end by a signal gives -1. If the spawn fails, the status
        // stays -1 and both texts are empty.
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = readAll(outFile);
    result.err = readAll(errFile);
    return result;
}

} // namespace

Sneakout Sneakout::run(const std::vector<std::string>& args, const std::filesystem::path& input,
                       const std::vector<std::string>& environment) {
    return collect(commandLine(args), environmentWith(environment), input);
}

Sneakout Sneakout::shell(const std::string& commands, const std::filesystem::path& in,
                         const std::vector<std::string>& environment) {
    // The folder comes in as $0, so no quoting of its name can go wrong.
    return collect({"/bin/sh", "-e", "-c", "cd \"$0\"\n" + commands, in.string()},
                   environmentWith(environment), "/dev/null");
}

Sneakout Sneakout::killedAt(const std::vector<std::string>& args, std::string_view line,
                            int signal) {
    std::vector<std::string> argv = commandLine(args);
    std::vector<char*> pointers = pointersTo(argv);
    int pipeEnds[2];
    Sneakout result;
    if (pipe(pipeEnds) != 0) return result;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool spawned =
        posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The read below reports the end only when no write end is open, so keeping this one would
    // hang the loop.
    close(pipeEnds[1]);
    if (!spawned) {
        close(pipeEnds[0]);
        return result;
    }

    // The newlines on both sides make it match a whole line; the one put before the output below
    // lets the first line match too.
    const std::string wanted = "\n" + std::string(line) + "\n";
    char buffer[4096];
    bool killed = false;
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        // After SIGKILL the rest of the pipe is read but dropped.
        if (killed && signal == SIGKILL) continue;
        result.out.append(buffer, static_cast<std::size_t>(got));
        if (killed) continue;
        // All the output so far is searched, as a line can be split between two reads.
        const std::size_t at = ("\n" + result.out).find(wanted);
        if (at == std::string::npos) continue;
        // The child has not been waited for yet, so its pid cannot have passed to another process,
        // even if it has already ended.
        kill(pid, signal);
        killed = true;
        // Cuts what came after the line in the same read. With output "a\nb\nc" and line "b", the
        // match is at 2 and `wanted` has 3 characters, so 2 + 3 - 1 = 4 are kept: "a\nb\n".
        if (signal == SIGKILL) result.out.resize(at + wanted.size() - 1);
    }
    close(pipeEnds[0]);
    int raw = 0;
    waitpid(pid, &raw, 0);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

Sneakout Sneakout::killedAfter(const std::vector<std::string>& args,
                               std::chrono::microseconds after) {
    std::vector<std::string> argv = commandLine(args);
    std::vector<char*> pointers = pointersTo(argv);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    Sneakout result;
    const bool spawned =
        posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!spawned) return result;
    // Sleeps the full time even if the run ends sooner; the kill then changes nothing and the
    // run's own exit status is returned.
    std::this_thread::sleep_for(after);
    kill(pid, SIGKILL);
    int raw = 0;
    waitpid(pid, &raw, 0);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}
