#pragma once

#include "game/support/HouseLevel.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {
class Door;
class GamePlayManager;
class Item;
} // namespace game

namespace services {
class TargetMarker;
}

// The house level with the intro's and the ending's figures, voices and
// subtitles, and its message board: two keys, the doors they free, items to
// pick and the player's on-screen controls. Every intro clip sounds for
// 30 s, so a clip not cut off by the next one is still heard.
struct StoryLevel {
    // Which item wakes last, and so is `Item.instance`: the store key, or
    // the phone (an ordinary item).
    enum class LastAwake { StoreKey, Phone };
    static constexpr float kClipLength = 30.0f;
    static engine::Vec3 fatherPosition() { return {3.0f, 0.0f, 4.0f}; }

    // Adds everything to `house`'s scene and hands it to its controller.
    void build(HouseLevel& house, LastAwake last);
    // Authors the play objects hidden, as a level that plays its intro does.
    void hidePlayObjects(HouseLevel& house);

    game::GamePlayManager* board = nullptr;
    engine::SceneObject* screenMessage = nullptr;
    engine::SceneObject* father = nullptr;
    engine::Animator* fatherAnimator = nullptr;
    engine::Animator* motherAnimator = nullptr;
    engine::Animator* doorAnimator = nullptr;
    engine::SceneObject* boy = nullptr;
    engine::Animator* boyAnimator = nullptr;
    engine::SceneObject* boy2 = nullptr;
    engine::AudioSource* voice = nullptr;
    engine::Text* subtitle = nullptr;
    engine::AudioSource* endSound = nullptr;
    engine::SceneObject* endScene = nullptr;
    engine::SceneObject* endFather = nullptr;
    engine::SceneObject* endFather2 = nullptr;
    engine::SceneObject* endMother = nullptr;
    engine::SceneObject* endMother2 = nullptr;
    engine::SceneObject* endBoy = nullptr;
    engine::SceneObject* endBoy2 = nullptr;
    engine::SceneObject* levelCompletePanel = nullptr;

    game::Item* storeKey = nullptr;
    services::TargetMarker* storeKeyMarker = nullptr;
    engine::SceneObject* mainDoorKey = nullptr;
    game::Item* mainKey = nullptr;
    services::TargetMarker* mainKeyMarker = nullptr;
    game::Item* phone = nullptr;
    engine::Animator* phoneAnimator = nullptr;
    game::Item* sellItem = nullptr;
    // Entries 1 and 2 are freed by the first and the second key.
    std::vector<game::Door*> doors;
    engine::SceneObject* keyNotFoundPanel = nullptr;
    engine::SceneObject* keypick = nullptr;
    engine::SceneObject* keypick2 = nullptr;
    engine::Text* quest = nullptr;
    engine::SceneObject* sellMessage = nullptr;
    engine::SceneObject* sellerIndicator = nullptr;
    std::vector<engine::SceneObject*> controls;
    engine::SceneObject* pack = nullptr;
    engine::Animator* packAnimator = nullptr;
    engine::SceneObject* packButton = nullptr;
    engine::SceneObject* levelFailedPanel = nullptr;
};

// A house test whose level carries the cutscenes and the message board.
class StoryTest : public HouseTest {
protected:
    // Starts the level; with `intro` it plays the intro on a first run.
    void startLevel(Keys keys, bool intro,
                    const std::function<void(HouseLevel&, StoryLevel&)>& configure = {},
                    StoryLevel::LastAwake last = StoryLevel::LastAwake::Phone);
    // The clip the intro's voice plays, empty when silent.
    std::string voiceClip() const;
    std::string endClip() const;
    float musicVolume() const;
    int adRequests();

    StoryLevel story;
};
