/*
 * Checks that showing a panel with a CoinReward pays its coins into two stored balances, Coins for
 * the purse and Coin for skins, and writes the result on the label. Each test calls build() first,
 * then shows the panel through setActive(true), which sets off the payment.
 */
#include "game/frontend/CoinReward.h"

#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"
#include "game/frontend/GameDataManager.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::Scene;
using engine::SceneObject;

// A hidden panel paying 100 coins, with the purse in the scene or not.
class Reward : public ::testing::Test {
protected:
    void build(bool withPurse) {
        // Two different starting values, 30 and 40, keep the balances from being mistaken for each
        // other. They are stored before start() so that the purse wakes with 30.
        world.settings().setInt("Coins", 30);
        world.settings().setInt("Coin", 40);
        world.start([this, withPurse](Scene& s) {
            if (withPurse) purse = &s.createObject("Purse").addComponent<game::GameDataManager>();
            panel = &s.createObject("Panel");
            // Hidden before the reward is added, so the scene can start without a payment.
            panel->setActive(false);
            auto& reward = panel->addComponent<game::CoinReward>();
            reward.amount = 100;
            label = &panel->addComponent<engine::Text>();
            reward.label = *label;
        });
    }
    // Reads the file afresh, so it sees saved values alone; -1 means the key is absent.
    int onDisk(const char* key) const {
        const engine::Settings reread(world.dataDir() / engine::Settings::kFileName);
        return reread.getInt(key, -1);
    }

    TestWorld world;
    game::GameDataManager* purse = nullptr;
    SceneObject* panel = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(Reward, showingThePanelPaysIntoThePurseAndTheSkinBalanceAndSaysSo) {
    build(true);
    EXPECT_EQ(world.settings().getInt("Coin"), 40) << "nothing is paid before the panel shows";
    panel->setActive(true);
    EXPECT_EQ(purse->GetCoins(), 130);
    EXPECT_EQ(onDisk("Coins"), 130);
    EXPECT_EQ(onDisk("Coin"), 140);
    EXPECT_EQ(label->text, "+100 coins: 140 to spend on skins");
}

TEST_F(Reward, eachShowingPaysOnce) {
    build(true);
    panel->setActive(true);
    panel->setActive(false);
    panel->setActive(true);
    // Two showings of 100 each take 40 to 240 and the purse's 30 to 230; hiding the panel in
    // between pays nothing.
    EXPECT_EQ(world.settings().getInt("Coin"), 240);
    EXPECT_EQ(purse->GetCoins(), 230);
}

TEST_F(Reward, withoutAPurseTheSkinBalanceIsStillPaid) {
    build(false);
    panel->setActive(true);
    EXPECT_EQ(onDisk("Coin"), 140);
    EXPECT_EQ(world.settings().getInt("Coins"), 30);
}

} // namespace
