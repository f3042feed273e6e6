/*
 * Checks the coin purse: how adding, subtracting and resetting change the balance, the log, the
 * settings and the file on disk, and what becomes of a second purse. Each test stores a balance,
 * wakes the component and then calls it directly. Disk checks read the file through a separate
 * Settings object, so a value held only in memory does not pass.
 */
#include "game/frontend/GameDataManager.h"

#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using engine::Scene;
using game::GameDataManager;

// A purse that wakes with `stored` coins in the store.
class Purse : public ::testing::Test {
protected:
    void wake(int stored) {
        // Must come before the start, because the purse reads its balance when it wakes.
        world.settings().setInt("Coins", stored);
        world.start(
            [this](Scene& s) { purse = &s.createObject("Purse").addComponent<GameDataManager>(); });
    }
    // What a later run reads from the store's file.
    int onDisk() const {
        const engine::Settings reread(world.dataDir() / engine::Settings::kFileName);
        // The fallback of -1 tells a missing key from a balance of 0, which some tests expect to
        // find.
        return reread.getInt("Coins", -1);
    }

    TestWorld world;
    GameDataManager* purse = nullptr;
};

struct Change {
    const char* name;
    int stored;
    bool add;
    int amount;
    int balance;
    const char* line;
    bool warning;
};

class PurseChange : public Purse, public ::testing::WithParamInterface<Change> {};

TEST_P(PurseChange, changesTheBalanceOnDiskOrRefusesWithItsOwnWarning) {
    const Change& c = GetParam();
    wake(c.stored);
    c.add ? purse->AddCoins(c.amount) : purse->SubtractCoins(c.amount);
    EXPECT_EQ(purse->GetCoins(), c.balance);
    // Exactly one line also means that waking the purse logs nothing at all.
    ASSERT_EQ(world.log.lines().size(), 1u);
    EXPECT_EQ(world.log.lines()[0].text, c.line);
    EXPECT_EQ(world.log.lines()[0].level,
              c.warning ? engine::LogLevel::Warning : engine::LogLevel::Info);
    EXPECT_EQ(world.settings().getInt("Coins"), c.balance);
}

// Taking the whole balance is allowed, one coin more is not. The last row starts one below the
// largest int, so adding 5 must stop at 2147483647 instead of overflowing, and the log still names
// the 5 asked for.
INSTANTIATE_TEST_SUITE_P(
    Amounts, PurseChange,
    ::testing::Values(Change{"add", 40, true, 60, 100, "Added 60 coins. Total: 100", false},
                      Change{"add nothing", 40, true, 0, 40, "Added 0 coins. Total: 40", false},
                      Change{"subtract the whole balance", 40, false, 40, 0,
                             "Subtracted 40 coins. Total: 0", false},
                      Change{"subtract one more than the balance", 40, false, 41, 40,
                             "Not enough coins to subtract.", true},
                      Change{"add a negative amount", 40, true, -1, 40,
                             "Cannot add a negative amount of coins.", true},
                      Change{"subtract a negative amount", 0, false, -1, 0,
                             "Cannot subtract a negative amount of coins.", true},
                      Change{"add to a debt", -1, true, 5, 4, "Added 5 coins. Total: 4", false},
                      Change{"add past the largest balance", std::numeric_limits<int>::max() - 1,
                             true, 5, std::numeric_limits<int>::max(),
                             "Added 5 coins. Total: 2147483647", false}),
    CaseName());

TEST_F(Purse, everyChangeIsOnDiskAtOnce) {
    wake(10);
    purse->AddCoins(5);
    EXPECT_EQ(onDisk(), 15);
    purse->SubtractCoins(15);
    EXPECT_EQ(onDisk(), 0);
    purse->AddCoins(7);
    purse->ResetCoins();
    EXPECT_EQ(onDisk(), 0);
    EXPECT_TRUE(world.log.contains("Coins reset to zero."));
}

TEST_F(Purse, aRefusedChangeWritesNothing) {
    wake(3);
    // Puts 3 in the file before 99 replaces it in memory. Had the refused subtraction saved the
    // settings, the file would no longer hold 3.
    world.settings().save();
    world.settings().setInt("Coins", 99); // a write the purse must not flush for it
    purse->SubtractCoins(4);
    EXPECT_EQ(onDisk(), 3);
}

TEST_F(Purse, aSecondPurseInALaterSceneGoesAndTheFirstKeepsItsBalance) {
    wake(25);
    world.frames(1);
    world.addScene("Shop",
                   [](Scene& s) { s.createObject("LatePurse").addComponent<GameDataManager>(); });
    // Written between the two wakes, so a purse that read the store again would show 500 instead
    // of 25.
    world.settings().setInt("Coins", 500);
    world.engine().scenes().load("Shop");
    world.frames(2);
    EXPECT_EQ(world.scene().find("LatePurse"), nullptr);
    EXPECT_EQ(GameDataManager::Instance.get(), purse);
    EXPECT_EQ(purse->GetCoins(), 25) << "the balance is read at the first wake only";
}

} // namespace
