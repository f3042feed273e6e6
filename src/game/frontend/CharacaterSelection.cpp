/*
 * Leafs through the skins, shows whether the current one is unlocked and sells the locked ones.
 * The index counter ties it together: putOnSkin, CharacterData and Buy all read it, so Next and
 * Previous move it first and then refresh materials and buttons. Balance and unlocks live in the
 * settings, and the panels are redrawn from there or updated alongside. The index is used
 * unchecked, so the code relies on the limits tested in checkFields.
 */
#include "game/frontend/CharacaterSelection.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/Systems.h"
#include "engine/reflection/Describer.h"
#include "engine/render/MaterialTextures.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"
#include "game/SceneRefs.h"
#include "game/frontend/CoinSum.h"
#include "game/level/FlowKeys.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {

constexpr int kFreeCoins = 500;
constexpr float kUnlockedMessageSeconds = 2.0f;

} // namespace

void CharacaterSelection::describe(engine::Describer& d) {
    d.field("Pent", Pent);
    d.field("Shirt", Shirt);
    d.field("Shoes", Shoes);
    d.field("hair", hair);
    d.field("Tpent", Tpent);
    d.field("Tshirt", Tshirt);
    d.field("Tshoes", Tshoes);
    d.field("Thair", Thair);
    d.field("counter", counter);
    d.field("Characterprice", Characterprice);
    d.field("Loadingpannel", Loadingpannel);
    d.field("MainPannel", MainPannel);
    d.field("character_price", character_price);
    d.field("coin", coin);
    d.field("buyButton", buyButton);
    d.field("PlayButton", PlayButton);
    d.field("unlockp", unlockp);
    d.field("insuffitient_coin", insuffitient_coin);
    d.field("Price_bar", Price_bar);
    d.field("character_unlock", character_unlock);
    d.field("lock_bar", lock_bar);
    d.field("btn_click", btn_click);
    d.operation("Next", &CharacaterSelection::Next);
    d.operation("Previous", &CharacaterSelection::Previous);
    d.operation("Select", &CharacaterSelection::Select);
    d.operation("Buy", &CharacaterSelection::Buy);
    d.operation("CharacterData", &CharacaterSelection::CharacterData);
    d.operation("FalseUnlockPannel", &CharacaterSelection::FalseUnlockPannel);
    d.operation("nothanks", &CharacaterSelection::nothanks);
    d.operation("BtnClick", &CharacaterSelection::BtnClick);
    d.operation("Character_Unlock", &CharacaterSelection::Character_Unlock);
    d.operation("Get_FreeCoin", &CharacaterSelection::Get_FreeCoin);
    d.operation("CharacterUnlocking", &CharacaterSelection::CharacterUnlocking);
    d.operation("FreeCoin", &CharacaterSelection::FreeCoin);
}

// Tshoes sets the number of skins. The other lists may be longer, and their extra entries are not
// reached, but a shorter one would be read past its end.
engine::Refusal CharacaterSelection::checkFields() const {
    // This has to be refused first: with no skins, Previous would step from 0 to -1.
    if (Tshoes.empty())
        return engine::Refusal("Tshoes: expected a texture for each skin, got none");
    const auto shortOf = [this](const char* name, std::size_t size) {
        return engine::Refusal(fmt::format("{}: expected an entry for each of the {} skins, got {}",
                                           name, Tshoes.size(), size));
    };
    if (Tpent.size() < Tshoes.size()) return shortOf("Tpent", Tpent.size());
    if (Tshirt.size() < Tshoes.size()) return shortOf("Tshirt", Tshirt.size());
    if (Thair.size() < Tshoes.size()) return shortOf("Thair", Thair.size());
    if (Characterprice.size() < Tshoes.size())
        return shortOf("Characterprice", Characterprice.size());
    // A purchase takes the price from the balance: a negative one would pay the buyer.
    if (std::ranges::any_of(Characterprice, [](int price) { return price < 0; }))
        return engine::Refusal("Characterprice: expected 0 or more coins for each skin");
    // The starting skin is used as an index straight away in start, before any step round the ring
    // could correct it.
    if (counter < 0 || counter >= skins())
        return engine::Refusal(
            fmt::format("counter: expected a skin from 0 to {}, got {}", skins() - 1, counter));
    return engine::Refusal::none();
}

std::string CharacaterSelection::unlockKey(int skin) {
    return fmt::format("{}{}", flowkeys::kCharacterUnlock, skin);
}

void CharacaterSelection::start() {
    // Written on each start and before CharacterData reads it; otherwise the free skin would show
    // as locked on a first run.
    settings().setInt(unlockKey(0), 1);
    CharacterData();
    putOnSkin();
    // The balance a player has to spend, before the first purchase too.
    showBalance(settings().getInt(flowkeys::kCoin));
}

// Locked skins are put on as well, so the player sees a skin before buying it.
void CharacaterSelection::putOnSkin() {
    auto& textures = engine().services().get<engine::MaterialTextures>();
    const auto skin = static_cast<std::size_t>(counter);
    textures.setMainTexture(Pent, Tpent[skin]);
    textures.setMainTexture(Shirt, Tshirt[skin]);
    textures.setMainTexture(Shoes, Tshoes[skin]);
    textures.setMainTexture(hair, Thair[skin]);
}

void CharacaterSelection::CharacterData() {
    // The locked view is set up first, then reversed if the skin's key holds exactly 1; any other
    // stored value leaves it locked and without a play button.
    setShown(lock_bar, true);
    setShown(buyButton, true);
    setShown(Price_bar, true);
    if (character_price)
        character_price->text = std::to_string(Characterprice[static_cast<std::size_t>(counter)]);
    setShown(PlayButton, false);
    setShown(character_unlock, true);
    if (settings().getInt(unlockKey(counter)) == 1) {
        setShown(buyButton, false);
        setShown(Price_bar, false);
        setShown(character_unlock, false);
        setShown(lock_bar, false);
        setShown(PlayButton, true);
    }
}

void CharacaterSelection::Next() {
    // The last skin is followed by the first: with four skins, 3 goes to 0.
    counter = counter < skins() - 1 ? counter + 1 : 0;
    putOnSkin();
    CharacterData();
    BtnClick();
}

void CharacaterSelection::Previous() {
    // The ring backwards: with four skins, 0 goes to 3.
    counter = counter > 0 ? counter - 1 : skins() - 1;
    putOnSkin();
    CharacterData();
    BtnClick();
}

// Only the panels change here; the chosen skin is already on the materials from putOnSkin.
void CharacaterSelection::Select() {
    setShown(Loadingpannel, true);
    setShown(MainPannel, false);
    BtnClick();
}

void CharacaterSelection::Buy() {
    BtnClick();
    const int price = Characterprice[static_cast<std::size_t>(counter)];
    const int balance = settings().getInt(flowkeys::kCoin);
    // A balance equal to the price is enough. With 500 coins a skin at 300 leaves 200, while one
    // at 600 opens the message and changes neither balance nor unlock.
    if (balance < price) {
        setShown(insuffitient_coin, true);
        return;
    }
    settings().setInt(flowkeys::kCoin, balance - price);
    showBalance(balance - price);
    // The same view CharacterData gives an unlocked skin, set by hand together with the message
    // panel.
    setShown(buyButton, false);
    setShown(PlayButton, true);
    setShown(unlockp, true);
    setShown(Price_bar, false);
    setShown(lock_bar, false);
    setShown(character_unlock, false);
    settings().setInt(unlockKey(counter), 1);
    // Takes the message down again after two seconds, by the name registered in describe.
    invoke("FalseUnlockPannel", kUnlockedMessageSeconds);
}

void CharacaterSelection::showBalance(int balance) {
    if (coin) coin->text = std::to_string(balance);
}

void CharacaterSelection::FalseUnlockPannel() {
    setShown(unlockp, false);
}

void CharacaterSelection::nothanks() {
    BtnClick();
    setShown(insuffitient_coin, false);
}

void CharacaterSelection::BtnClick() {
    if (btn_click) btn_click->play();
}

void CharacaterSelection::Character_Unlock() {
    BtnClick();
}

void CharacaterSelection::Get_FreeCoin() {
    BtnClick();
}

// Unlocks the skin on show without touching the balance, then lets CharacterData redraw the
// buttons from the key just written.
void CharacaterSelection::CharacterUnlocking() {
    settings().setInt(unlockKey(counter), 1);
    setShown(insuffitient_coin, false);
    CharacterData();
}

void CharacaterSelection::FreeCoin() {
    // The sum stops at the largest int instead of wrapping: 120 becomes 620, but a balance already
    // at the top stays there.
    const int balance = coinsAfterAdding(settings().getInt(flowkeys::kCoin), kFreeCoins);
    settings().setInt(flowkeys::kCoin, balance);
    showBalance(balance);
    // The message closes, but the purchase is not tried again; the player has to press buy once
    // more.
    setShown(insuffitient_coin, false);
}

} // namespace game
