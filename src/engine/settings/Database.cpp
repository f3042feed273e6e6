#include "engine/settings/Database.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <fmt/format.h>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <system_error>
#include <utility>

namespace engine {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr const char* kUpsert = "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                                "ON CONFLICT (key) DO UPDATE SET type = excluded.type, "
                                "value = excluded.value";

// In the order of Settings::Value's alternatives.
constexpr const char* kTypeNames[] = {"int", "float", "string"};

std::string_view columnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

// A declared column type's affinity, by SQLite's rules, in their order.
std::string_view affinity(std::string declared) {
    std::ranges::transform(declared, declared.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const auto has = [&declared](std::string_view part) {
        return declared.find(part) != std::string::npos;
    };
    if (has("INT")) return "INTEGER";
    if (has("CHAR") || has("CLOB") || has("TEXT")) return "TEXT";
    if (has("BLOB") || declared.empty()) return "BLOB";
    if (has("REAL") || has("FLOA") || has("DOUB")) return "REAL";
    return "NUMERIC";
}

// The affinity each column needs: keys and type names stay text, and values
// stay as they are written (an int, a float's bits or a text), never converted.
constexpr std::pair<std::string_view, std::string_view> kColumnAffinities[] = {
    {"key", "TEXT"}, {"type", "TEXT"}, {"value", "BLOB"}};

// The value of a stored row; none when its type and value do not agree.
std::optional<Settings::Value> readValue(sqlite3_stmt* row) {
    const std::string type(columnText(row, 1));
    const int storage = sqlite3_column_type(row, 2);
    if (type == "string" && storage == SQLITE_TEXT) return std::string(columnText(row, 2));
    if (storage != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 number = sqlite3_column_int64(row, 2);
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    // Floats are kept as their bit pattern: a REAL column would turn -0 into 0
    // and NaN into NULL.
    const auto bits = static_cast<std::int32_t>(number);
    if (type == "int") return bits;
    if (type == "float") return std::bit_cast<float>(bits);
    return std::nullopt;
}

} // namespace

void Settings::Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Settings::Database::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Refusal Settings::Database::open(const std::filesystem::path& file,
                                 std::chrono::milliseconds busyTimeout, Values& values) {
    bool found = false;
    Refusal error = connect(file, busyTimeout);
    if (!error) error = checkIntegrity();
    if (!error) error = findTable(found);
    if (!error && found) error = checkColumns();
    if (!error && found) error = readAll(values);
    // The statements on a table it found are the last check of its layout.
    if (!error && found) error = prepareStatements();
    if (error) return error;
    // A rollback journal with full syncs: saves are rare (scene switches, quit),
    // so a few fsyncs each cost nothing, and a killed process or a power cut
    // leaves the last committed save in one self-contained file.
    error = execute("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL");
    if (!error && !found) error = execute(kCreateTable);
    if (!error && !found) error = prepareStatements();
    return error;
}

Refusal Settings::Database::connect(const std::filesystem::path& file,
                                    std::chrono::milliseconds busyTimeout) {
    std::error_code folderError;
    if (!file.parent_path().empty())
        std::filesystem::create_directories(file.parent_path(), folderError);
    if (folderError) return Refusal("cannot create its folder: " + folderError.message());
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection_.reset(connection);
    if (opened != SQLITE_OK) return lastError();
    sqlite3_busy_timeout(connection, static_cast<int>(busyTimeout.count()));
    return Refusal::none();
}

Refusal Settings::Database::checkIntegrity() {
    Statement check;
    if (Refusal error = prepare("PRAGMA quick_check(1)", check)) return error;
    if (sqlite3_step(check.get()) != SQLITE_ROW) return lastError();
    std::string verdict(columnText(check.get(), 0));
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    return verdict == "ok" ? Refusal::none() : Refusal("damaged: " + verdict);
}

// An empty database becomes a new store; one with other tables, views or
// triggers only is not ours.
Refusal Settings::Database::findTable(bool& found) {
    Statement tables;
    if (Refusal error = prepare("SELECT count(*), count(*) FILTER (WHERE type = 'table' AND "
                                "name = 'settings') FROM sqlite_schema",
                                tables))
        return error;
    if (sqlite3_step(tables.get()) != SQLITE_ROW) return lastError();
    found = sqlite3_column_int(tables.get(), 1) == 1;
    const bool empty = sqlite3_column_int(tables.get(), 0) == 0;
    return found || empty
               ? Refusal::none()
               : Refusal("not a settings store: it has other tables but no settings table");
}

// A column of another type would accept the first saves and turn their
// values into what the next start refuses.
Refusal Settings::Database::checkColumns() {
    Statement columns;
    if (Refusal error = prepare("SELECT name, type FROM pragma_table_info('settings')", columns))
        return error;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(columns.get())) == SQLITE_ROW) {
        const std::string_view name = columnText(columns.get(), 0);
        const std::string declared(columnText(columns.get(), 1));
        for (const auto& [column, needed] : kColumnAffinities)
            if (name == column && affinity(declared) != needed)
                return Refusal(fmt::format("not a settings store: its {} column is declared \"{}\" "
                                           "({} affinity, where the store's has {})",
                                           column, declared, affinity(declared), needed));
    }
    return result == SQLITE_DONE ? Refusal::none() : lastError();
}

Refusal Settings::Database::prepareStatements() {
    Refusal error = prepare(kUpsert, upsert_);
    if (!error) error = prepare("DELETE FROM settings WHERE key = ?1", remove_);
    if (!error) error = prepare("DELETE FROM settings", removeAll_);
    return error ? Refusal("not a settings store: " + error.reason()) : error;
}

Refusal Settings::Database::readAll(Values& values) {
    Statement rows;
    if (Refusal error = prepare("SELECT key, type, value FROM settings", rows))
        return Refusal("not a settings store: " + error.reason());
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const bool textKey = sqlite3_column_type(rows.get(), 0) == SQLITE_TEXT;
        std::string key(columnText(rows.get(), 0));
        auto value = readValue(rows.get());
        if (!textKey || !value) return Refusal("damaged: key '" + key + "' has no readable value");
        values.insert_or_assign(std::move(key), std::move(*value));
    }
    return result == SQLITE_DONE ? Refusal::none() : lastError();
}

Refusal Settings::Database::commit(bool clearAll, const Keys& changed, const Values& values) {
    if (Refusal error = execute("BEGIN IMMEDIATE")) return error;
    Refusal error = clearAll ? run(removeAll_.get()) : Refusal::none();
    for (auto key = changed.begin(); !error && key != changed.end(); ++key) {
        auto value = values.find(*key);
        error = value != values.end() ? write(*key, value->second) : erase(*key);
    }
    if (!error) error = execute("COMMIT");
    // A COMMIT refused by a lock leaves the transaction open; the failure that
    // led here is the one to report, not the rollback's.
    if (!sqlite3_get_autocommit(connection_.get())) static_cast<void>(execute("ROLLBACK"));
    return error;
}

// The bound texts live in the caller's containers until run() has reset the statement.
Refusal Settings::Database::write(std::string_view key, const Value& value) {
    sqlite3_stmt* statement = upsert_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), nullptr);
    sqlite3_bind_text(statement, 2, kTypeNames[value.index()], -1, nullptr);
    if (const auto* number = std::get_if<int>(&value))
        sqlite3_bind_int(statement, 3, *number);
    else if (const auto* real = std::get_if<float>(&value))
        sqlite3_bind_int(statement, 3, std::bit_cast<std::int32_t>(*real));
    else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), nullptr);
    }
    return run(statement);
}

Refusal Settings::Database::erase(std::string_view key) {
    sqlite3_bind_text(remove_.get(), 1, key.data(), static_cast<int>(key.size()), nullptr);
    return run(remove_.get());
}

// Steps a bound statement to its end and readies it for its next use.
Refusal Settings::Database::run(sqlite3_stmt* statement) {
    Refusal error = sqlite3_step(statement) == SQLITE_DONE ? Refusal::none() : lastError();
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return error;
}

Refusal Settings::Database::prepare(const char* sql, Statement& statement) {
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v3(connection_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT,
                                          &prepared, nullptr);
    statement.reset(prepared);
    return result == SQLITE_OK ? Refusal::none() : lastError();
}

Refusal Settings::Database::execute(const char* sql) {
    return sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK
               ? Refusal::none()
               : lastError();
}

Refusal Settings::Database::lastError() const {
    return Refusal(sqlite3_errmsg(connection_.get()));
}

} // namespace engine
