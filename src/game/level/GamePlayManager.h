#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Text;
} // namespace engine

namespace game {

// The house level's message board: counts the keys found and frees the door
// each one opens, keeps the quest line, shows what a picked item brings, and
// hides the player's controls while an item or the packaging plays. Doors,
// the packaging task and the mother detection fill its lines and panels.
class GamePlayManager : public engine::Component {
public:
    // The board of the level that woke last.
    static engine::Ref<GamePlayManager> Instance;

    engine::Ref<engine::Text> notfoundkey;
    std::vector<std::string> keyinformation;
    engine::Ref<engine::SceneObject> KeyNotfoundPannel;
    engine::Ref<engine::SceneObject> levelfalsepannel;
    engine::Ref<engine::SceneObject> keypick;
    engine::Ref<engine::SceneObject> keypick2;
    engine::Ref<engine::SceneObject> screen_message;
    // Entry n is the door the n-th key opens; entry 0 is never read.
    std::vector<engine::Ref<engine::SceneObject>> Door;
    int Counter = 0;
    engine::Ref<engine::Text> Quest;
    // The quest line once the first key is found (the first is Quest's own
    // text); empty leaves the line as it is.
    std::string mainDoorQuest;
    engine::Ref<engine::Text> message;
    std::vector<std::string> enter_str;
    std::vector<std::string> exit_str;
    engine::Ref<engine::SceneObject> packedMessage;
    engine::Ref<engine::SceneObject> sellMessage;
    engine::Ref<engine::SceneObject> seller;
    engine::Ref<engine::SceneObject> sellerIndicator;
    engine::Ref<engine::SceneObject> SPack;
    engine::Ref<engine::SceneObject> SPackButton;
    engine::Ref<engine::SceneObject> SPackTrigger;
    std::vector<engine::Ref<engine::SceneObject>> UI;
    engine::Ref<engine::AudioSource> Punish;

    void describe(engine::Describer& d) override;

    // The inventory reports every item taken, `obj` being the item itself
    // and `itemID` what it is; none when the object is no item.
    void ITemPickShow(engine::SceneObject& obj, std::optional<int> itemID);
    // How long a message stays unless it says otherwise, as long as the sell
    // message's three seconds.
    static constexpr float kMessageSeconds = 3.0f;

    // Shows `line` in the message place, in place of the message shown
    // before, and takes it away `seconds` later unless another has taken its
    // place by then: the messages share one spot on the screen. A task that
    // takes its message away on its own timer gives no time.
    void ShowMessage(const engine::Ref<engine::SceneObject>& line,
                     std::optional<float> seconds = kMessageSeconds);
    void UIControll(bool temp);
    void SPackaging();

    // The level-failed panel two seconds later; scene events call it as
    // "Failed", the name of the sequence it starts.
    void StartFailed();
    engine::Sequence Failed();

protected:
    // Published on waking, so every start of the scene finds the board.
    void awake() override;

private:
    void KeyFound();
    // Frees the door of key number `key` of its locks and boards.
    void UnlockDoorOfKey(int key);
    // Takes the message shown away after `seconds`.
    engine::Sequence HideMessage(float seconds);
    // Its animation controller, switched on, starts the object's animation.
    static void playAnimation(engine::SceneObject* target);

    engine::Ref<engine::SceneObject> shownMessage_;
};

} // namespace game
