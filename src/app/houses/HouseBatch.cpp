/*
 * Runs many headless games of one house as child processes and gathers what each one logged. The
 * drawing is written once to a scratch folder, and each game gets a subfolder there for its data,
 * configuration and log. A single loop fills the free slots, polls the running children without
 * blocking, and turns each finished child's log and exit status into its result. Results are
 * stored by the game's index, so the order in which children end does not matter.
 */
#include "app/houses/HouseBatch.h"

#include "engine/platform/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

// POSIX leaves this declaration to the program; it is passed on so that a game inherits this
// process's environment.
extern char** environ;

namespace app {

namespace {

// A fresh folder under the system's temporary one, removed with what it holds.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp overwrites the six X's in place, so it needs a writable string; path_ stays
        // empty if it fails, which play() checks.
        std::string pattern = (std::filesystem::temp_directory_path() / "sneakout-houseXXXXXX");
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A game takes half a second or more.
constexpr useconds_t kPoll = 2000;
// A game's log is a few hundred kilobytes of traces.
constexpr std::size_t kMaxLog = 64 * 1024 * 1024;

// Starts `arguments` (the program first) with its output and errors into
// `log`; the child's id, or the system's error.
pid_t spawn(const std::vector<std::string>& arguments, const std::filesystem::path& log,
            int& error) {
    // The pointers borrow from `arguments`, which outlives the posix_spawn call; the list must end
    // in a null pointer.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions run in the order added: descriptor 1 must already be the log when 2 is made a
    // copy of it, or errors would go to the old output.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = -1;
    // posix_spawn returns the error number instead of setting errno, and takes argv[0] as a path
    // without searching PATH.
    error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? child : -1;
}

// Folds both ways of ending into one number, as shells do: exit code 3 gives 3, death by signal 9
// gives 128 + 9 = 137.
int exitStatusOf(int waited) {
    if (WIFEXITED(waited)) return WEXITSTATUS(waited);
    return 128 + (WIFSIGNALED(waited) ? WTERMSIG(waited) : 0);
}

} // namespace

// At least one job is kept, since with zero slots the loop in play() would never start a game and
// never end.
HouseBatch::HouseBatch(std::filesystem::path program, std::filesystem::path assetsDir, int jobs)
    : program_(std::move(program)), assetsDir_(std::move(assetsDir)), jobs_(std::max(jobs, 1)) {
}

std::vector<HouseGame> HouseBatch::play(const engine::MapSource::Drawing& drawing,
                                        const std::vector<Game>& games,
                                        const Progress& progress) const {
    std::vector<HouseGame> results(games.size());
    // Skill and seed are filled in first, so that a game that never starts can still be told apart
    // in the results.
    for (std::size_t i = 0; i < games.size(); ++i) {
        results[i].skill = games[i].skill;
        results[i].seed = games[i].seed;
    }
    const ScratchFolder scratch;
    if (scratch.path().empty()) {
        for (HouseGame& game : results)
            game.fault = "no temporary folder for the games";
        return results;
    }
    const std::filesystem::path plan = scratch.path() / "house.txt";
    // The temporary stream is closed at the end of this statement, so the whole drawing is written
    // out before the first child opens it.
    std::ofstream(plan, std::ios::binary) << drawing.text;

    std::map<pid_t, std::size_t> running;
    std::size_t next = 0;
    int done = 0;
    const auto folderOf = [&scratch](std::size_t i) {
        return scratch.path() / fmt::format("game{}", i);
    };
    // The log has to be read before its folder goes. Removing each folder here keeps the disk use
    // near that of the games still running.
    const auto finish = [&](std::size_t i, int status) {
        std::string log;
        if (engine::Refusal unread = engine::TextFile::read(folderOf(i) / "log", kMaxLog, log))
            results[i].fault = unread.reason();
        else
            results[i].read(log, status);
        std::error_code ignored;
        std::filesystem::remove_all(folderOf(i), ignored);
        if (progress) progress(++done, static_cast<int>(games.size()));
    };
    // With 5 games and 2 jobs, games 0 and 1 start at once; when either ends, game 2 takes its
    // slot on a later pass, and so on until none is waiting or running.
    while (next < games.size() || !running.empty()) {
        while (next < games.size() && static_cast<int>(running.size()) < jobs_) {
            const std::size_t i = next++;
            const std::filesystem::path folder = folderOf(i);
            // Creates the game's folder along with its config folder; this must come before spawn,
            // because opening the log creates the file but not its directory.
            std::filesystem::create_directories(folder / "config");
            std::vector<std::string> arguments{program_.string(),
                                               "--headless",
                                               "--scene",
                                               "GamePlay",
                                               "--autoplay",
                                               "--autoplay-skill",
                                               fmt::format("{}", games[i].skill),
                                               "--seed",
                                               std::to_string(games[i].seed),
                                               "--assets",
                                               assetsDir_.string(),
                                               "--house",
                                               plan.string(),
                                               "--data-dir",
                                               folder.string(),
                                               "--config-dir",
                                               (folder / "config").string()};
            std::ranges::copy(HouseGame::traceArguments(), std::back_inserter(arguments));
            int error = 0;
            const pid_t child = spawn(arguments, folder / "log", error);
            if (child < 0) {
                results[i].fault =
                    fmt::format("cannot start {}: {}", program_.string(), std::strerror(error));
                // A game that could not start still counts as done, so progress reaches the total;
                // it takes no slot, and the loop goes on to the next game.
                if (progress) progress(++done, static_cast<int>(games.size()));
                continue;
            }
            running.emplace(child, i);
        }
        // Only our own children are waited for, never another's of this process.
        for (auto child = running.begin(); child != running.end();) {
            int waited = 0;
            const pid_t ended = waitpid(child->first, &waited, WNOHANG);
            // Zero means the child is still running, and an interrupted call tells nothing, so
            // both are asked again on the next pass.
            if (ended == 0 || (ended < 0 && errno == EINTR)) {
                ++child;
                continue;
            }
            // When waitpid itself fails there is no status to decode, so -1 stands in for it and
            // the child is dropped from the map.
            finish(child->second, ended < 0 ? -1 : exitStatusOf(waited));
            child = running.erase(child);
        }
        if (!running.empty()) usleep(kPoll);
    }
    return results;
}

} // namespace app
