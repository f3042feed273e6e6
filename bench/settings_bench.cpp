/*
 * Times saving twenty settings through the engine's store against the least SQLite itself needs
 * for the same commit. The bare benchmark upserts the rows in one transaction by hand; the other
 * two go through the store, one with every value changed before each save and one with nothing
 * changed. All work on real files in temporary folders, so the cost of syncing to disk is in the
 * figures. The main function then sets the store's times against the bare one and fails when a
 * goal is missed.
 */
#include "engine/settings/Settings.h"
#include "support/RatioReporter.h"

#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kKeys = 20;

std::vector<std::string> keyNames() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i)
        keys.push_back("key" + std::to_string(i));
    return keys;
}

// A store file of its own for each benchmark, gone when the benchmark ends.
class BenchFile {
public:
    // The process id keeps two runs at the same time apart, and the name keeps the benchmarks of
    // one run apart.
    explicit BenchFile(const std::string& name)
        : folder_(std::filesystem::temp_directory_path() /
                  ("sneakout-settings-bench-" + std::to_string(::getpid()) + "-" + name)) {
        // Clears what a killed run with the same process id may have left, so the store starts
        // with no file.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~BenchFile() { std::filesystem::remove_all(folder_); }
    BenchFile(const BenchFile&) = delete;
    BenchFile& operator=(const BenchFile&) = delete;

    std::filesystem::path path() const { return folder_ / engine::Settings::kFileName; }

private:
    std::filesystem::path folder_;
};

// The same rows, table and pragmas as the store, written with nothing around SQLite.
void bareSqliteCommit(benchmark::State& state) {
    BenchFile file("bare");
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.path().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_exec(db,
                 "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; "
                 "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, "
                 "value NOT NULL) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    // Prepared once outside the timed loop, so the loop pays for binding and stepping but not for
    // parsing SQL.
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) ON CONFLICT "
                       "(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, &upsert, nullptr);
    const auto keys = keyNames();
    int round = 0;
    for (auto _ : state) {
        // A new number each round makes every row really change.
        ++round;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const std::string& key : keys) {
            // The null destructor tells SQLite not to copy the text, so the keys must stay alive
            // and unchanged until the step is done.
            sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), nullptr);
            sqlite3_bind_text(upsert, 2, "int", -1, nullptr);
            sqlite3_bind_int(upsert, 3, round);
            if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
            sqlite3_reset(upsert);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError(sqlite3_errmsg(db));
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}

void settingsSave(benchmark::State& state) {
    BenchFile file("store");
    engine::Settings store(file.path());
    const auto keys = keyNames();
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (const std::string& key : keys)
            store.setInt(key, round);
        if (!store.save()) state.SkipWithError("save failed");
    }
}

// The engine saves at every scene switch, mostly with nothing changed.
void settingsSaveUnchanged(benchmark::State& state) {
    BenchFile file("unchanged");
    engine::Settings store(file.path());
    for (const std::string& key : keyNames())
        store.setInt(key, 1);
    // Writes the keys before timing starts, so the saves in the loop find nothing new.
    store.save();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.save());
}

} // namespace

// Real time counts the waiting on the disk, which CPU time would miss. It also adds "/real_time"
// to the benchmark's name, which the goals in main must spell out.
BENCHMARK(bareSqliteCommit)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(settingsSave)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(settingsSaveUnchanged)->UseRealTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // If the bare commit takes 1000 us, a changed save may take 1250 us and an unchanged one 10
    // us.
    return runWithRatios(argc, argv,
                         {{"settingsSave/real_time", "bareSqliteCommit/real_time", 1.25},
                          {"settingsSaveUnchanged/real_time", "bareSqliteCommit/real_time", 0.01}});
}
