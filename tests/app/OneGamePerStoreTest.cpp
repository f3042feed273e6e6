/*
 * Checks that a store in play is closed to a second game and to changes by the settings tool,
 * while reading still works. The fixture writes a value and then takes the lock in this process,
 * so the binaries it starts meet a store held by somebody else. The last test tries the lock
 * alone, with two holders inside one process.
 */
#include "Sneakout.h"
#include "TempFolder.h"
#include "engine/settings/Settings.h"
#include "engine/settings/StoreLock.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// This process holds the store's lock as a game playing on it would.
class StoreInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        // The value must be written before the lock is taken, as the settings tool refuses to
        // write afterwards.
        ASSERT_EQ(
            Sneakout::run({"settings", "set", "Coins", "int", "40", "--data-dir", data()}).status,
            0);
        // acquire() gives something that tests true when it is refused, so false here means the
        // lock is held.
        ASSERT_FALSE(game.emplace().acquire(store()));
    }
    std::string data() const { return (folder.path() / "data").string(); }
    std::filesystem::path store() const {
        return folder.path() / "data" / engine::Settings::kFileName;
    }

    TempFolder folder;
    // Optional so that a test can let go of the lock early with reset(). Declared after `folder`,
    // it is destroyed first, while the folder still exists.
    std::optional<engine::StoreLock> game;
};

TEST_F(StoreInPlay, aSecondGameIsRefusedInOneLineBeforeItPlays) {
    const Sneakout second = Sneakout::run({"--headless", "--frames", "2", "--data-dir", data()});
    EXPECT_EQ(second.status, 2);
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(second.err, "sneakout: " + store().string() +
                              ": another game is playing on this store; one game at a time, so "
                              "that neither undoes the other's saves\n");
    game.reset();
    EXPECT_EQ(Sneakout::run({"--headless", "--frames", "2", "--data-dir", data()}).status, 0)
        << "the lock goes with the game";
}

TEST_F(StoreInPlay, theSettingsToolReadsItButLeavesItsValuesToTheGame) {
    EXPECT_EQ(Sneakout::run({"settings", "get", "Coins", "--data-dir", data()}).out, "40\n");
    const Sneakout set =
        Sneakout::run({"settings", "set", "Coins", "int", "9", "--data-dir", data()});
    EXPECT_EQ(set.status, 1);
    EXPECT_EQ(set.err, "sneakout: " + store().string() +
                           ": a game is playing on this store; change it once the game has "
                           "ended (reading it works meanwhile)\n");
    EXPECT_EQ(Sneakout::run({"settings", "reset", "--data-dir", data()}).status, 1);
    // Still 40: neither the refused set to 9 nor the refused reset touched the store.
    EXPECT_EQ(engine::Settings(store()).getInt("Coins"), 40);
}

TEST(StoreLock, isTakenByOneHolderAtATime) {
    TempFolder folder;
    const auto store = folder.path() / "settings.db";
    std::optional<engine::StoreLock> first;
    ASSERT_FALSE(first.emplace().acquire(store));
    EXPECT_TRUE(engine::StoreLock::held(store));
    EXPECT_TRUE(engine::StoreLock().acquire(store));
    first.reset();
    EXPECT_FALSE(engine::StoreLock::held(store));
    EXPECT_FALSE(engine::StoreLock().acquire(store));
}

} // namespace
