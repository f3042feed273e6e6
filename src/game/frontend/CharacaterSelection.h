#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Text;
} // namespace engine

namespace game {

// The skin screen: a ring of skins leafed through with next and previous,
// each four textures put on the boy's four shared materials at once. Skin 0
// is free; the others are bought with the screen's balance, stored under
// "Coin", and stay unlocked ("CharacterUnlock" + index). The skin on show is
// not stored: it lives in the materials for the rest of the run.
class CharacaterSelection : public engine::Component {
public:
    // The material names of the boy's trousers, shirt, shoes and hair.
    std::string Pent;
    std::string Shirt;
    std::string Shoes;
    std::string hair;
    // Per skin, a texture entry of the material table for each material.
    std::vector<std::string> Tpent;
    std::vector<std::string> Tshirt;
    std::vector<std::string> Tshoes;
    std::vector<std::string> Thair;
    int counter = 0;
    std::vector<int> Characterprice;
    engine::Ref<engine::SceneObject> Loadingpannel;
    engine::Ref<engine::SceneObject> MainPannel;
    engine::Ref<engine::Text> character_price;
    engine::Ref<engine::Text> coin;
    engine::Ref<engine::SceneObject> buyButton;
    engine::Ref<engine::SceneObject> PlayButton;
    engine::Ref<engine::SceneObject> unlockp;
    engine::Ref<engine::SceneObject> insuffitient_coin;
    engine::Ref<engine::SceneObject> Price_bar;
    engine::Ref<engine::SceneObject> character_unlock;
    engine::Ref<engine::SceneObject> lock_bar;
    engine::Ref<engine::AudioSource> btn_click;

    void describe(engine::Describer& d) override;
    // Every skin needs its four textures and a price.
    engine::Refusal checkFields() const override;

    void Next();
    void Previous();
    void Select();
    void Buy();
    void CharacterData();
    void FalseUnlockPannel();
    void nothanks();
    void BtnClick();
    void Character_Unlock();
    void Get_FreeCoin();
    void CharacterUnlocking();
    void FreeCoin();

    // "CharacterUnlock0" for skin 0, and so on.
    static std::string unlockKey(int skin);

protected:
    void start() override;

private:
    int skins() const { return static_cast<int>(Tshoes.size()); }
    void putOnSkin();
    void showBalance(int balance);
};

} // namespace game
