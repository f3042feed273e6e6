/*
 * Drives the skin selection screen through opening, leafing, buying, free coins and selecting, and
 * checks how it refuses badly filled lists. The fixture builds the screen with its panels and
 * texts, and the tests call its methods directly, then compare panel flags, texts, worn textures
 * and stored settings. Balances are stored before open(), so the screen starts with them. The
 * world and its settings last for a whole test while open() builds a new scene, which lets a
 * second open() stand for the next start of the game. The refusal tests need no scene and use a
 * bare component.
 */
#include "game/frontend/CharacaterSelection.h"

#include "engine/object/Systems.h"
#include "engine/render/MaterialTextures.h"
#include "engine/ui/Text.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Scene;
using engine::SceneObject;
using game::CharacaterSelection;

// A screen of three skins priced 0, 100 and 250, with every panel it shows.
class SkinScreen : public ::testing::Test {
protected:
    void open() {
        // A test may open the screen twice. Old entries would point into the earlier scene, and
        // panel() returns the first match, so it would find those instead of the new ones.
        panels.clear();
        world.start([this](Scene& s) {
            SceneObject& screen = s.createObject("Screen");
            selection = &screen.addComponent<CharacaterSelection>();
            selection->Pent = "Trousers";
            selection->Shirt = "Shirt";
            selection->Shoes = "Shoes";
            selection->hair = "Hair";
            selection->Tpent = {"Jeans", "Joggers", "Camo"};
            selection->Tshirt = {"Tee", "Jersey", "Olive"};
            selection->Tshoes = {"Black", "White", "Boots"};
            selection->Thair = {"Brown", "Blond", "Dark"};
            selection->Characterprice = {0, 100, 250};
            for (const char* name : {"Loading", "Main", "Buy", "Play", "Unlocked", "NotEnough",
                                     "PriceBar", "Badge", "LockBar"})
                panels.push_back(&s.createObject(name));
            selection->Loadingpannel = *panel("Loading");
            selection->MainPannel = *panel("Main");
            selection->buyButton = *panel("Buy");
            selection->PlayButton = *panel("Play");
            selection->unlockp = *panel("Unlocked");
            selection->insuffitient_coin = *panel("NotEnough");
            selection->Price_bar = *panel("PriceBar");
            selection->character_unlock = *panel("Badge");
            selection->lock_bar = *panel("LockBar");
            // These begin hidden so that finding one shown later proves the screen switched it on.
            panel("Loading")->setActive(false);
            panel("Unlocked")->setActive(false);
            panel("NotEnough")->setActive(false);
            selection->character_price = s.createObject("Price").addComponent<engine::Text>();
            selection->coin = s.createObject("Balance").addComponent<engine::Text>();
        });
        world.frames(1);
    }
    // Gives null for a name that open() did not create, and the callers dereference the result at
    // once, so names must match that list exactly.
    SceneObject* panel(const std::string& name) const {
        for (SceneObject* found : panels)
            if (found->name() == name) return found;
        return nullptr;
    }
    bool shown(const std::string& name) const { return panel(name)->activeSelf(); }
    // The four textures on the boy's materials, trousers first.
    std::vector<std::string> worn() const {
        auto& textures = world.engine().services().get<engine::MaterialTextures>();
        return {textures.look("Trousers"), textures.look("Shirt"), textures.look("Shoes"),
                textures.look("Hair")};
    }
    // Not the plain opposite of unlockedShape(): a half-updated screen, say with the lock bar gone
    // but the buy button left, fails both. A test expecting either shape therefore checks all five
    // panels.
    bool lockedShape() const {
        return shown("LockBar") && shown("Buy") && shown("PriceBar") && shown("Badge") &&
               !shown("Play");
    }
    bool unlockedShape() const {
        return !shown("LockBar") && !shown("Buy") && !shown("PriceBar") && !shown("Badge") &&
               shown("Play");
    }
    // Reads the store rather than the label, so the tests can catch the two drifting apart.
    int coins() { return world.settings().getInt("Coin"); }

    // Mutable so that the const worn() can reach the engine's services.
    mutable TestWorld world;
    CharacaterSelection* selection = nullptr;
    std::vector<SceneObject*> panels;
};

TEST_F(SkinScreen, startsOnTheFreeSkinUnlockedAndWornEvenWhenItsKeyWasRemoved) {
    // Only the balance is stored. The unlock key for skin 0 is missing, so the 1 read below must
    // have been written by the screen while it opened.
    world.settings().setInt("Coin", 70);
    open();
    EXPECT_EQ(world.settings().getInt("CharacterUnlock0"), 1);
    EXPECT_EQ(selection->counter, 0);
    EXPECT_TRUE(unlockedShape());
    EXPECT_EQ(worn(), (std::vector<std::string>{"Jeans", "Tee", "Black", "Brown"}));
    EXPECT_EQ(selection->coin->text, "70");
}

struct Leaf {
    const char* name;
    int from;
    bool next;
    int to;
};

class SkinRing : public SkinScreen, public ::testing::WithParamInterface<Leaf> {};

TEST_P(SkinRing, leafsRoundTheRingAndPutsOnTheSkinShownLockedOrNot) {
    open();
    // Sets the starting place without redrawing, so everything checked below comes from the single
    // step that follows. With three skins, next from 2 gives 0 and previous from 0 gives 2. Only
    // skin 0 is unlocked here, so any other target must show the locked shape.
    selection->counter = GetParam().from;
    GetParam().next ? selection->Next() : selection->Previous();
    const int to = GetParam().to;
    EXPECT_EQ(selection->counter, to);
    EXPECT_EQ(worn(), (std::vector<std::string>{selection->Tpent[to], selection->Tshirt[to],
                                                selection->Tshoes[to], selection->Thair[to]}));
    EXPECT_EQ(selection->character_price->text, std::to_string(selection->Characterprice[to]));
    EXPECT_EQ(to == 0 ? unlockedShape() : lockedShape(), true);
}

INSTANTIATE_TEST_SUITE_P(Ring, SkinRing,
                         ::testing::Values(Leaf{"next from the first", 0, true, 1},
                                           Leaf{"next from the last wraps", 2, true, 0},
                                           Leaf{"previous from the first wraps", 0, false, 2},
                                           Leaf{"previous from the last", 2, false, 1}),
                         CaseName());

struct Purchase {
    const char* name;
    int balance;
    bool bought;
    int left;
};

class SkinPurchase : public SkinScreen, public ::testing::WithParamInterface<Purchase> {};

TEST_P(SkinPurchase, buysWithEnoughCoinsAndOtherwiseOnlyShowsThePanel) {
    world.settings().setInt("Coin", GetParam().balance);
    open();
    // Moves from skin 0 to skin 1, whose price is 100. A balance of 130 leaves 30 and exactly 100
    // leaves 0, while 99 is refused and stays 99. After a refusal the unlock key must read 0,
    // which is also what a missing key gives.
    selection->Next();
    selection->Buy();
    EXPECT_EQ(coins(), GetParam().left);
    EXPECT_EQ(world.settings().getInt("CharacterUnlock1"), GetParam().bought ? 1 : 0);
    EXPECT_EQ(shown("NotEnough"), !GetParam().bought);
    EXPECT_EQ(shown("Unlocked"), GetParam().bought);
    EXPECT_EQ(GetParam().bought ? unlockedShape() : lockedShape(), true);
    EXPECT_EQ(selection->coin->text, std::to_string(GetParam().left));
}

INSTANTIATE_TEST_SUITE_P(Balances, SkinPurchase,
                         ::testing::Values(Purchase{"exactly the price", 100, true, 0},
                                           Purchase{"one coin short", 99, false, 99},
                                           Purchase{"more than the price", 130, true, 30}),
                         CaseName());

TEST_F(SkinScreen, theUnlockedMessageGoesTwoSecondsAfterAPurchaseWhateverThePlayerDoes) {
    world.settings().setInt("Coin", 100);
    open();
    selection->Next();
    selection->Buy();
    // The leafing happens halfway through the message's two seconds, and the second advance ends
    // at 1.0 + 1.05 = 2.05. A timer restarted by the leafing would run until about 3.0 and fail
    // the last check; a redraw that hid the panel would fail the one before it.
    world.advance(1.0);
    selection->Next();
    selection->Previous();
    EXPECT_TRUE(shown("Unlocked"));
    world.advance(1.05);
    EXPECT_FALSE(shown("Unlocked"));
}

TEST_F(SkinScreen, aBoughtSkinStaysUnlockedAtTheNextStartAndTheShownSkinDoesNot) {
    world.settings().setInt("Coin", 100);
    open();
    selection->Next();
    selection->Buy();
    // The new scene starts on skin 0 again, but the unlock key is still in the settings. The
    // purchase used up all 100 coins, so the unlocked shape seen at the end can only come from
    // that key.
    open();
    EXPECT_EQ(selection->counter, 0);
    EXPECT_EQ(worn()[0], "Jeans");
    selection->Next();
    EXPECT_TRUE(unlockedShape());
}

TEST_F(SkinScreen, freeCoinsTwiceAddAThousandAndCloseTheNotEnoughPanel) {
    world.settings().setInt("Coin", 5);
    open();
    // Opened by hand, without a failed purchase, so the test covers only the closing. The sum is 5
    // + 500 + 500 = 1005.
    panel("NotEnough")->setActive(true);
    selection->FreeCoin();
    selection->FreeCoin();
    EXPECT_EQ(coins(), 1005);
    EXPECT_EQ(selection->coin->text, "1005");
    EXPECT_FALSE(shown("NotEnough"));
}

struct FreeCoins {
    const char* name;
    int stored;
    int balance;
};

class SkinFreeCoins : public SkinScreen, public ::testing::WithParamInterface<FreeCoins> {};

// The store may hold any int (`settings set` writes what it is given).
TEST_P(SkinFreeCoins, addFiveHundredToWhateverTheStoreHeldWithoutWrappingRound) {
    world.settings().setInt("Coin", GetParam().stored);
    open();
    selection->FreeCoin();
    EXPECT_EQ(coins(), GetParam().balance);
    EXPECT_EQ(selection->coin->text, std::to_string(GetParam().balance));
}

// A debt is paid off like any other balance: -1 + 500 = 499, and the lowest int plus 500 stays
// negative. At the top the sum does not fit in an int, so the balance has to stop at the maximum.
INSTANTIATE_TEST_SUITE_P(StoredBalances, SkinFreeCoins,
                         ::testing::Values(FreeCoins{"a debt of one", -1, 499},
                                           FreeCoins{"the deepest debt",
                                                     std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::min() + 500},
                                           FreeCoins{"the top", std::numeric_limits<int>::max(),
                                                     std::numeric_limits<int>::max()}),
                         CaseName());

TEST_F(SkinScreen, unlockingForFreeKeepsTheBalance) {
    world.settings().setInt("Coin", 5);
    open();
    // Stepping back from skin 0 wraps to skin 2, priced 250. With 5 coins it could not be bought,
    // so the unlock plainly does not depend on the balance.
    selection->Previous();
    selection->CharacterUnlocking();
    EXPECT_EQ(world.settings().getInt("CharacterUnlock2"), 1);
    EXPECT_EQ(coins(), 5);
    EXPECT_TRUE(unlockedShape());
}

TEST_F(SkinScreen, selectingShowsTheLoadingPanelInPlaceOfTheScreen) {
    open();
    selection->Select();
    EXPECT_TRUE(shown("Loading"));
    EXPECT_FALSE(shown("Main"));
}

struct ShortList {
    const char* name;
    // A plain function pointer, so the lambdas in the rows must not capture anything.
    void (*cut)(CharacaterSelection&);
    const char* refusal;
};

class SkinListRefusal : public ::testing::TestWithParam<ShortList> {};

TEST_P(SkinListRefusal, namesTheListThatLacksASkin) {
    CharacaterSelection selection;
    // Starts from a valid set of two skins, and each row then spoils one field, which leaves a
    // single cause for the refusal.
    selection.Tpent = selection.Tshirt = selection.Tshoes = selection.Thair = {"A", "B"};
    selection.Characterprice = {0, 10};
    GetParam().cut(selection);
    EXPECT_EQ(selection.checkFields().reason(), GetParam().refusal);
}

// The whole message is compared, so rewording one means changing its row. An emptied texture list
// has its own wording, while an emptied price list is reported as a count of 0 against 2 skins.
// With two skins the last valid counter is 1, which makes 2 the first one refused.
INSTANTIATE_TEST_SUITE_P(
    Lists, SkinListRefusal,
    ::testing::Values(
        ShortList{"no skins", [](CharacaterSelection& c) { c.Tshoes.clear(); },
                  "Tshoes: expected a texture for each skin, got none"},
        ShortList{"hair short", [](CharacaterSelection& c) { c.Thair.pop_back(); },
                  "Thair: expected an entry for each of the 2 skins, got 1"},
        ShortList{"prices short", [](CharacaterSelection& c) { c.Characterprice.clear(); },
                  "Characterprice: expected an entry for each of the 2 skins, got 0"},
        ShortList{"a negative price", [](CharacaterSelection& c) { c.Characterprice[1] = -1; },
                  "Characterprice: expected 0 or more coins for each skin"},
        ShortList{"counter past the ring", [](CharacaterSelection& c) { c.counter = 2; },
                  "counter: expected a skin from 0 to 1, got 2"}),
    CaseName());

} // namespace
