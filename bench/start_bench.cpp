/*
 * Measures what the game costs to start, the longest frame of a first switch to the punishment
 * level, and building the house's navigation mesh against reading it from a file. Whole starts and
 * the level switch run in forked children, whose processor time is handed to the benchmark library
 * as manual time. The budget cases report a fixed time, so a ratio of 1.0 against them works as an
 * absolute limit. The mesh cases run in this process and need the components main registers before
 * any benchmark starts.
 */
#include "app/AllComponents.h"
#include "app/SceneProbe.h"
#include "engine/Engine.h"
#include "engine/content/SceneCatalog.h"
#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavMeshFile.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshKey.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/settings/Settings.h"
#include "support/RatioReporter.h"
#include "support/ShippedHouse.h"
#include "support/StartScene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "start_bench: %s\n", why.c_str());
    std::exit(1);
}

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

// The processor time (user and system) a whole process takes to run
// `argv`, from its fork to its exit: the work of a start, which a busy
// machine's waiting does not blur as it does the wall time.
double processTime(const std::vector<std::string>& argv) {
    // The child becomes the program to be timed, while the parent only waits and reads the child's
    // usage, so its own work is not counted.
    const pid_t child = fork();
    if (child < 0) fail("cannot fork");
    if (child == 0) {
        // What the program prints would otherwise mix with the benchmark's report.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        // execv finds the end of the arguments by this null. The pointers stay good because the
        // strings belong to argv, which outlives the call.
        args.push_back(nullptr);
        execv(args[0], args.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output copied
        // from the parent, and the non-zero status makes the parent's check fail.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, where getrusage would add up every child waited for
    // so far.
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(argv[0] + " did not run to its end");
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void timeProcess(benchmark::State& state, const std::vector<std::string>& argv) {
    for (auto _ : state)
        state.SetIterationTime(processTime(argv));
}

void binTrue(benchmark::State& state) {
    timeProcess(state, {"/bin/true"});
}

void emptyLinkedProgram(benchmark::State& state) {
    timeProcess(state, {EMPTY_PROGRAM});
}

// A headless start in the house to its first frame, with a store of its own each time.
void houseStart(benchmark::State& state) {
    for (auto _ : state) {
        // mkdtemp writes the chosen name over the X's, so the template must be a writable array
        // and fresh for each iteration.
        char folder[] = "/tmp/start_bench-XXXXXX";
        if (!mkdtemp(folder)) fail("cannot make a data folder");
        state.SetIterationTime(processTime({SNEAKOUT_BINARY, "--headless", "--scene", "GamePlay",
                                            "--frames", "1", "--data-dir", folder}));
        // Not part of the result: only the time given to SetIterationTime counts.
        std::filesystem::remove_all(folder);
    }
}

// What a start may take.
void startBudget(benchmark::State& state) {
    // 20 ms every time, so a start of 15 ms of processor time comes out as a ratio of 0.75.
    for (auto _ : state)
        state.SetIterationTime(0.020);
}

// What a frame of the first catch may take.
void catchFrameBudget(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(0.004);
}

// Processor time of the calling thread alone: waiting and work done on other threads are left out.
double threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The longest frame of the first switch to the punishment level in a run
// that checked its scenes and played the house, as a player's first catch
// has it: in a process of its own, which has not met the level yet.
double longestFirstCatchFrame() {
    // The child works on its own copy of memory, so its result has to come back through a pipe.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) fail("cannot make a pipe");
    const pid_t child = fork();
    if (child < 0) fail("cannot fork");
    if (child == 0) {
        const std::filesystem::path assets = engine::SceneCatalog::defaultAssetsDir();
        app::SceneProbe probe(assets);
        // Either call gives a true value when it refuses, and the second runs only if the first
        // went through.
        if (probe.install() || probe.buildAll()) _exit(1);
        engine::Engine engine(engine::EngineConfig{{}, 3});
        if (engine::SceneCatalog::install(engine, assets)) _exit(1);
        engine.settings().setInt("play", 1);
        startScene(engine, "GamePlay");
        // Sixty frames of 1/60 s: one second of play in the house before the switch.
        for (int i = 0; i < 60; ++i)
            engine.frame(kFrame);
        engine.scenes().load("PunishmentLevel");
        double longest = 0.0;
        for (int i = 0; i < 60; ++i) {
            const double start = threadTime();
            engine.frame(kFrame);
            longest = std::max(longest, threadTime() - start);
        }
        // Without this check a switch that never happened would pass for a fast one.
        if (engine.scenes().active()->name() != "PunishmentLevel") _exit(1);
        if (write(pipeEnds[1], &longest, sizeof longest) != sizeof longest) _exit(1);
        _exit(0);
    }
    // With the parent's write end closed, a child that dies before writing gives end of file here
    // instead of leaving the read waiting forever.
    close(pipeEnds[1]);
    double longest = 0.0;
    // The local variable hides the system call's name, hence the leading colons.
    const bool read = ::read(pipeEnds[0], &longest, sizeof longest) == sizeof longest;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail("the switch to the punishment level did not run");
    return longest;
}

void firstCatchLongestFrame(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(longestFirstCatchFrame());
}

struct HouseMesh {
    engine::NavMeshGeometry geometry;
    engine::NavMeshSettings settings;
};

// Collected once, ahead of the timed loops, so that neither mesh case pays for loading the house.
// The result is returned by value because the house is gone when this returns.
HouseMesh houseMesh() {
    ShippedHouse house;
    const auto* surface = house.find("House/NavMesh").getComponent<engine::NavMeshSurface>();
    if (!surface) ShippedHouse::fail("the house has no navigation mesh");
    return {engine::NavMeshGeometry::collect(house.scene(), surface->layerMask), surface->settings};
}

// The house's navigation mesh voxelised from its boxes, as a start without its file does.
void houseNavMeshBuild(benchmark::State& state) {
    const HouseMesh house = houseMesh();
    for (auto _ : state) {
        engine::Refusal refusal = engine::Refusal::none();
        const auto mesh = engine::NavMeshBuilder::build(house.geometry, house.settings, refusal);
        if (!mesh) fail(refusal.reason());
        benchmark::DoNotOptimize(mesh->polygonCount());
    }
}

// The same mesh read from a file as the build writes it, key and checksum checked.
void houseNavMeshLoad(benchmark::State& state) {
    const HouseMesh house = houseMesh();
    // One key names the file, goes into it and is asked for again on reading.
    const engine::NavMeshKey key = engine::NavMeshKey::of(house.geometry, house.settings);
    engine::Refusal refusal = engine::Refusal::none();
    const auto built = engine::NavMeshBuilder::build(house.geometry, house.settings, refusal);
    if (!built) fail(refusal.reason());
    char folder[] = "/tmp/start_bench-XXXXXX";
    if (!mkdtemp(folder)) fail("cannot make a folder for the mesh");
    const std::filesystem::path file = engine::NavMeshFile::path(folder, key);
    if (engine::Refusal notWritten = engine::NavMeshFile::write(file, key, *built))
        fail(notWritten.reason());
    for (auto _ : state) {
        const auto mesh = engine::NavMeshFile::read(file, key, refusal);
        if (!mesh) fail(file.string() + ": " + refusal.reason());
        benchmark::DoNotOptimize(mesh->polygonCount());
    }
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(binTrue)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(emptyLinkedProgram)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(houseStart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(startBudget)->UseManualTime()->Unit(benchmark::kMillisecond);
// Each iteration plays a whole run in a new process, so the count is fixed. It becomes part of the
// benchmark's name, which main spells out: change both together.
BENCHMARK(firstCatchLongestFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(catchFrameBudget)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(houseNavMeshBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(houseNavMeshLoad)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Set up before any benchmark runs: the child forked for the first catch inherits this state,
    // while the programs started through execv begin without it.
    app::registerAllComponents();
    engine::NavMeshCache::readFrom(engine::NavMeshCache::defaultFolder());
    return runWithRatios(
        argc, argv,
        {{"houseStart/manual_time", "startBudget/manual_time", 1.0},
         {"houseStart/manual_time", "emptyLinkedProgram/manual_time", RatioReporter::kShown},
         {"emptyLinkedProgram/manual_time", "binTrue/manual_time", RatioReporter::kShown},
         {"firstCatchLongestFrame/iterations:10/manual_time", "catchFrameBudget/manual_time", 1.0},
         {"houseNavMeshLoad", "houseNavMeshBuild", 0.1}});
}
