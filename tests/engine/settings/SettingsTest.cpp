/*
 * Checks the settings store against real SQLite files: what is written must come back exactly, and
 * a file the store cannot use must stay untouched. Most tests change a store, save it, then open a
 * second Settings on the same path, since only that shows what reached the disk. Damaged files are
 * made by small functions listed in a table, and one test puts them all through the same demands.
 * A raw SQLite connection plays the other program that locks the file or lays out tables
 * differently. The last tests set environment variables to check the default folder.
 */
#include "engine/settings/Settings.h"

#include "engine/settings/StoreFolder.h"
#include "support/CaseName.h"

#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <sqlite3.h>
#include <string>
#include <vector>

using engine::Settings;

namespace {

using namespace std::chrono_literals;

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Overwrites bytes from the given offset and leaves the rest of an existing file alone, so a store
// can be damaged in its middle.
void writeBytes(const std::filesystem::path& file, const std::string& bytes, std::size_t at = 0) {
    // Opening for both reading and writing neither truncates nor creates, so it fails when the
    // file is absent. The second open then creates it.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(file, std::ios::binary | std::ios::out);
    out.seekp(static_cast<std::streamoff>(at));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A second connection of its own, as another program holding the file would have.
class RawConnection {
public:
    explicit RawConnection(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &connection_);
    }
    ~RawConnection() { sqlite3_close(connection_); }
    // A copy would hold the same handle and close it a second time.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // False covers every SQLite error, a lock held elsewhere included.
    bool execute(const char* sql) {
        return sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* connection_ = nullptr;
};

// Floats are compared by their bits because a NaN never equals itself and -0.0f equals 0.0f, so a
// plain comparison would fail the first and miss a lost sign in the second.
std::uint32_t bitsOf(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

using SettingsStore = StoreFolder;

TEST_F(SettingsStore, everyValueComesBackFromTheFileExactly) {
    const std::vector<int> ints = {0, -1, 7, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max()};
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::bit_cast<float>(0x7fc01234u)};
    // The length of 10 is given because a string built from the bare literal would end at the nul
    // and hold only "nul". These texts serve as keys as well as values below, so quotes, umlauts
    // and the nul must survive in both places.
    const std::vector<std::string> strings = {"", "skin 3", "it's'); DROP TABLE settings; --",
                                              "Mädchen ☂", std::string("nul\0inside", 10)};
    {
        Settings store(file());
        for (std::size_t i = 0; i < ints.size(); ++i)
            store.setInt("int" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < floats.size(); ++i)
            store.setFloat("float" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < strings.size(); ++i)
            store.setString(strings[i], strings[i]);
        ASSERT_TRUE(store.save());
    }
    Settings reopened(file());
    ASSERT_TRUE(reopened.persistent());
    // 5 ints, 7 floats and 5 strings make 17 entries; fewer would mean that two keys had merged or
    // one was lost.
    EXPECT_EQ(reopened.entries().size(), ints.size() + floats.size() + strings.size());
    // The fallback 99 is not among the stored ints, so a missing entry cannot pass for a stored
    // one.
    for (std::size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(reopened.getInt("int" + std::to_string(i), 99), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(bitsOf(reopened.getFloat("float" + std::to_string(i), 99.0f)), bitsOf(floats[i]))
            << "float" << i;
    for (const std::string& text : strings)
        EXPECT_EQ(reopened.getString(text, "?"), text);
}

TEST_F(SettingsStore, absentKeysAndValuesOfAnotherTypeReadAsTheFallback) {
    {
        Settings store(file());
        store.setInt("attempt", 2);
        store.setFloat("volume", 0.5f);
        store.setString("skin", "blue");
        store.save();
    }
    Settings reopened(file());
    EXPECT_FALSE(reopened.hasKey("Coins"));
    EXPECT_EQ(reopened.getInt("Coins", 40), 40);
    EXPECT_EQ(reopened.getFloat("attempt", 9.0f), 9.0f);
    EXPECT_EQ(reopened.getString("attempt", "none"), "none");
    // The stored 0.5 is not converted: an int read gives the fallback 4, not 0.
    EXPECT_EQ(reopened.getInt("volume", 4), 4);
    EXPECT_EQ(reopened.getInt("skin", 5), 5);
    // Reading with the wrong type leaves the entry in place for a read with the right one.
    EXPECT_TRUE(reopened.hasKey("attempt"));
    EXPECT_EQ(reopened.getInt("attempt"), 2);
}

TEST_F(SettingsStore, writesAreReadAtOnceAndReachTheFileOnlyWhenSaved) {
    Settings store(file());
    store.setInt("play", 1);
    store.setInt("play", 2);
    EXPECT_EQ(store.getInt("play"), 2);
    // A second Settings sees only the file, so the 2 held by the first is not there yet.
    EXPECT_FALSE(Settings(file()).hasKey("play"));
    ASSERT_TRUE(store.save());
    EXPECT_EQ(Settings(file()).getInt("play"), 2);
}

TEST_F(SettingsStore, deletionsReachTheFileWhenSaved) {
    Settings store(file());
    store.setInt("a", 1);
    store.setInt("b", 2);
    store.save();
    store.deleteKey("a");
    // Deleting a key that does not exist must not make the next save fail.
    store.deleteKey("never there");
    EXPECT_FALSE(store.hasKey("a"));
    ASSERT_TRUE(store.save());
    EXPECT_EQ(Settings(file()).entries(), (Settings::Values{{"b", 2}}));

    // The order counts: the deletion must clear b in the file without taking along c, which is set
    // after it.
    store.deleteAll();
    store.setString("c", "after");
    ASSERT_TRUE(store.save());
    EXPECT_EQ(Settings(file()).entries(), (Settings::Values{{"c", std::string("after")}}));
}

TEST_F(SettingsStore, twoInstancesOnOneFileKeepEachOthersSaves) {
    Settings first(file());
    // Opened before the first save, so second never read Coins. Its save must write only its own
    // change; replacing the whole file with what second holds would lose the 30.
    Settings second(file());
    first.setInt("Coins", 30);
    ASSERT_TRUE(first.save());
    second.setInt("music", 0);
    ASSERT_TRUE(second.save());
    EXPECT_EQ(Settings(file()).entries(), (Settings::Values{{"Coins", 30}, {"music", 0}}));
}

TEST_F(SettingsStore, newStoreGetsItsFolderCreated) {
    const auto nested = folder / "data" / "sneakout" / Settings::kFileName;
    Settings store(nested);
    // The missing folders must be there as soon as the store opens, before anything is saved.
    EXPECT_TRUE(store.persistent());
    store.setInt("x", 1);
    EXPECT_TRUE(store.save());
    EXPECT_EQ(Settings(nested).getInt("x"), 1);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsStore, memoryOnlyStoreKeepsValuesButWritesNothing) {
    Settings store;
    store.setInt("x", 3);
    EXPECT_EQ(store.getInt("x"), 3);
    EXPECT_FALSE(store.persistent());
    // Save reports false as nothing reached a file, but having no file is no error and logs
    // nothing.
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsStore, storeThatCannotBeOpenedIsReportedAndTheGameRunsOnDefaults) {
    // Puts a folder where the file should be, which SQLite cannot open as a database.
    std::filesystem::create_directories(file());
    Settings store(file());
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(errorsNamingTheFile(), 1u);
    store.setInt("x", 1);
    EXPECT_EQ(store.getInt("x"), 1);
    EXPECT_FALSE(store.save());
}

TEST_F(SettingsStore, lockedStoreIsReportedAndLosesNothing) {
    Settings store(file(), 50ms);
    store.setInt("kept", 1);
    ASSERT_TRUE(store.save());
    RawConnection other(file());
    // Holds the lock until the ROLLBACK below, so the store cannot write in between.
    ASSERT_TRUE(other.execute("BEGIN EXCLUSIVE"));

    EXPECT_TRUE(store.save()) << "nothing changed, so nothing to wait for";
    EXPECT_EQ(errorsNamingTheFile(), 0u);
    store.setInt("pending", 2);
    store.deleteKey("kept");
    EXPECT_FALSE(store.save());
    EXPECT_EQ(errorsNamingTheFile(), 1u);
    EXPECT_EQ(store.getInt("pending"), 2);
    // A deletion counts as unsaved just like a write, and both stay listed after the failed save.
    EXPECT_EQ(store.unsavedKeys(), (std::set<std::string, std::less<>>{"kept", "pending"}));

    ASSERT_TRUE(other.execute("ROLLBACK"));
    // The same changes go through without being set again, because the failed save kept them.
    ASSERT_TRUE(store.save());
    EXPECT_TRUE(store.unsavedKeys().empty());
    EXPECT_EQ(Settings(file()).entries(), (Settings::Values{{"pending", 2}}));
}

// Each case leaves a file at the store's path that must be refused as it is.
struct DamageCase {
    const char* name;
    void (*make)(const std::filesystem::path& file);
};

// Fills two blocks of 4096 bytes with a fixed pattern. It starts with 11, 48, 85, so the text that
// opens every SQLite file is not there.
void garbageBytes(const std::filesystem::path& file) {
    std::string bytes(8192, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 37 + 11);
    writeBytes(file, bytes);
}

void overwrittenPage(const std::filesystem::path& file) {
    {
        Settings store(file);
        // 200 values of 100 bytes need at least 20000 bytes, so the file reaches well past the
        // range overwritten below.
        for (int i = 0; i < 200; ++i)
            store.setString("key" + std::to_string(i), std::string(100, 'v'));
        store.save();
    }
    // Replaces bytes 8192 to 12287, the third page at SQLite's default page size. The header at
    // the start stays intact, so the damage lies deeper than the first bytes.
    writeBytes(file, std::string(4096, '\x5a'), 2 * 4096);
}

void truncatedStore(const std::filesystem::path& file) {
    overwrittenPage(file);
    // 100 bytes are exactly the length of SQLite's file header: the file still begins like a
    // database but lacks the rest of its first page.
    std::filesystem::resize_file(file, 100);
}

void foreignDatabase(const std::filesystem::path& file) {
    // The temporary connection closes at the end of the statement, so the file is complete before
    // the test reads its bytes.
    RawConnection(file).execute("CREATE TABLE scores (name TEXT, points INTEGER)");
}

void settingsTableOfAnotherLayout(const std::filesystem::path& file) {
    RawConnection(file).execute("CREATE TABLE settings (name TEXT, points INTEGER)");
}

void rowOfTheWrongKind(const std::filesystem::path& file) {
    // Saving an empty store creates the settings table that the INSERT needs.
    Settings(file).save();
    RawConnection(file).execute("INSERT INTO settings VALUES ('Coins', 'int', 'many')");
}

void integerBeyondThirtyTwoBits(const std::filesystem::path& file) {
    Settings(file).save();
    // The number is 2 to the power of 40. Its low 32 bits are all zero, so cutting it down to an
    // int would quietly read as 0 coins.
    RawConnection(file).execute("INSERT INTO settings VALUES ('Coins', 'int', 1099511627776)");
}

// Empty stores the game's own saves would damage: a value column that turns
// what is written into text or into floats, keys that turn into numbers.
void valueColumnOfText(const std::filesystem::path& file) {
    RawConnection(file).execute("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT "
                                "NOT NULL, value TEXT NOT NULL) WITHOUT ROWID");
}

void valueColumnOfReals(const std::filesystem::path& file) {
    // SQLite converts to the column's type on writing: a saved int 3 would be kept as 3.0.
    RawConnection(file).execute("CREATE TABLE settings (key TEXT, type TEXT, value REAL)");
}

void keyColumnOfIntegers(const std::filesystem::path& file) {
    // By the same conversion a key "7" would be kept as the number 7.
    RawConnection(file).execute("CREATE TABLE settings (key INTEGER, type TEXT, value)");
}

// Stores in write-ahead mode, which the switch to a rollback journal would
// rewrite: one whose rows read well but could never be replaced by a save,
// and one that is not a store at all.
void writeAheadStoreWithoutItsKey(const std::filesystem::path& file) {
    RawConnection raw(file);
    // The mode is recorded in the file itself and outlasts this connection. When the connection
    // closes as the last one, SQLite moves the log into the database and removes it, leaving the
    // single file the test expects.
    raw.execute("PRAGMA journal_mode = WAL");
    raw.execute("CREATE TABLE settings (key TEXT, type TEXT, value)");
    raw.execute("INSERT INTO settings VALUES ('Coins', 'int', 3)");
}

void writeAheadViewNamedSettings(const std::filesystem::path& file) {
    RawConnection raw(file);
    raw.execute("PRAGMA journal_mode = WAL");
    // The column names match those of a store, so only the kind of object tells the view from a
    // table.
    raw.execute("CREATE VIEW settings AS SELECT 'Coins' AS key, 'int' AS type, 3 AS value");
}

class DamagedStore : public StoreFolder, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStore, isReportedOnceRunsOnDefaultsAndIsNeverWritten) {
    GetParam().make(file());
    // Some cases open a Settings themselves while making the file; clearing the log leaves only
    // lines from the store under test.
    log.clear();
    const std::string before = bytesOf(file());

    Settings store(file());
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(errorsNamingTheFile(), 1u);
    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(store.getInt("Coins", 5), 5);
    store.setInt("Coins", 12);
    EXPECT_EQ(store.getInt("Coins"), 12);
    // Refused although Coins changed: the new value lives in memory alone, and the bytes compared
    // below must not move.
    EXPECT_FALSE(store.save());

    EXPECT_EQ(bytesOf(file()), before);
    // The store is still open here, so a journal left beside it would be counted too.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1)
        << "no journal or other file beside the store";
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStore,
    ::testing::Values(DamageCase{"garbageBytes", garbageBytes},
                      DamageCase{"overwrittenPage", overwrittenPage},
                      DamageCase{"truncatedStore", truncatedStore},
                      DamageCase{"foreignDatabase", foreignDatabase},
                      DamageCase{"settingsTableOfAnotherLayout", settingsTableOfAnotherLayout},
                      DamageCase{"rowOfTheWrongKind", rowOfTheWrongKind},
                      DamageCase{"integerBeyondThirtyTwoBits", integerBeyondThirtyTwoBits},
                      DamageCase{"valueColumnOfText", valueColumnOfText},
                      DamageCase{"valueColumnOfReals", valueColumnOfReals},
                      DamageCase{"keyColumnOfIntegers", keyColumnOfIntegers},
                      DamageCase{"writeAheadStoreWithoutItsKey", writeAheadStoreWithoutItsKey},
                      DamageCase{"writeAheadViewNamedSettings", writeAheadViewNamedSettings}),
    CaseName());

// XDG_DATA_HOME and HOME for one case; nullopt leaves the variable unset.
struct FolderCase {
    const char* name;
    std::optional<std::string> dataHome;
    std::string expected;
};

class DefaultFolder : public ::testing::TestWithParam<FolderCase> {
protected:
    void SetUp() override {
        // Both variables are remembered before either is changed, so that TearDown can put them
        // back for the tests that follow.
        save("XDG_DATA_HOME", savedDataHome_);
        save("HOME", savedHome_);
        ::setenv("HOME", "/home/boy", 1);
        if (GetParam().dataHome)
            ::setenv("XDG_DATA_HOME", GetParam().dataHome->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }
    void TearDown() override {
        restore("XDG_DATA_HOME", savedDataHome_);
        restore("HOME", savedHome_);
    }

private:
    static void save(const char* name, std::optional<std::string>& into) {
        // A variable that is not set leaves the optional empty, and restore then unsets it again
        // instead of giving it a blank value.
        if (const char* value = std::getenv(name)) into = value;
    }
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    std::optional<std::string> savedDataHome_;
    std::optional<std::string> savedHome_;
};

TEST_P(DefaultFolder, followsTheDataHomeOfTheUser) {
    EXPECT_EQ(Settings::defaultFolder(), std::filesystem::path(GetParam().expected));
}

// Only an absolute XDG_DATA_HOME is followed; the other cases fall back to .local/share below the
// HOME set in SetUp.
INSTANTIATE_TEST_SUITE_P(
    Environment, DefaultFolder,
    ::testing::Values(FolderCase{"absolute", "/data/user", "/data/user/sneakout"},
                      FolderCase{"empty", "", "/home/boy/.local/share/sneakout"},
                      FolderCase{"unset", std::nullopt, "/home/boy/.local/share/sneakout"},
                      FolderCase{"relative", "relative/data", "/home/boy/.local/share/sneakout"}),
    CaseName());

} // namespace
