#pragma once

#include "engine/refusal/Refusal.h"
#include "engine/settings/Settings.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file behind a persistent Settings store: one table of key, type
// and value. Each operation that fails is refused with the reason.
struct Settings::Database {
    using Keys = std::set<std::string, std::less<>>;

    // Opens or creates `file` (and its folder), makes sure it is an intact
    // settings store and reads every stored value into `values`. Nothing is
    // written before the file has passed every check, so a file it refuses is
    // left exactly as it was found.
    Refusal open(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout,
                 Values& values);
    // One transaction: everything deleted first when `clearAll`, then each of
    // `changed` written from `values`, or deleted when `values` no longer has it.
    Refusal commit(bool clearAll, const Keys& changed, const Values& values);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

    Refusal connect(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout);
    Refusal checkIntegrity();
    Refusal findTable(bool& found);
    Refusal checkColumns();
    Refusal readAll(Values& values);
    Refusal prepareStatements();
    Refusal prepare(const char* sql, Statement& statement);
    Refusal execute(const char* sql);
    Refusal write(std::string_view key, const Value& value);
    Refusal erase(std::string_view key);
    Refusal run(sqlite3_stmt* statement);
    Refusal lastError() const;

    // Declared first so it closes after every statement is finalized.
    std::unique_ptr<sqlite3, Close> connection_;
    Statement upsert_;
    Statement remove_;
    Statement removeAll_;
};

} // namespace engine
