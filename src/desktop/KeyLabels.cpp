/*
 * Writes key names onto the scene's buttons, starting afresh on each call: old labels are wiped,
 * then the bindings are walked in order and matched to buttons through SceneButtons. A label is
 * written only where none stands yet, so the wipe has to come first, and the earliest binding with
 * a key for the device wins.
 */
#include "desktop/KeyLabels.h"

#include "desktop/SceneButtons.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace desktop {

namespace {

void clearAll(const engine::Scene& scene) {
    for (const auto& object : scene.objects()) {
        if (auto* button = object->getComponent<engine::Button>()) button->keyLabel.clear();
        if (auto* text = object->getComponent<engine::Text>()) text->keyLabel.clear();
    }
}

// The caption that names the key itself: the button's own text or a child's.
engine::Text* keyCaption(engine::SceneObject& object) {
    auto* own = object.getComponent<engine::Text>();
    if (own && !own->keyText.empty()) return own;
    for (engine::SceneObject* child : object.children())
        if (auto* text = child->getComponent<engine::Text>(); text && !text->keyText.empty())
            return text;
    return nullptr;
}

void label(engine::Button& button, std::string key) {
    if (engine::Text* caption = keyCaption(button.object())) {
        // A caption already labelled still ends the work here, so a later binding's key never
        // spills onto the button's face.
        if (caption->keyLabel.empty()) caption->keyLabel = std::move(key);
        return;
    }
    if (button.keyLabel.empty()) button.keyLabel = std::move(key);
}

} // namespace

void KeyLabels::apply(const engine::Scene& scene, InputDevice device) {
    clearAll(scene);
    for (const Binding& binding : Bindings::all()) {
        const Action& action = binding.action;
        engine::Button* button = nullptr;
        // A Click label follows whichever named button can be clicked now, while a Hold label
        // stays on a button that is shown but not interactable.
        if (action.kind == Action::Kind::Click)
            button = SceneButtons::clickable(scene, action.names);
        if (action.kind == Action::Kind::Hold && !action.onScreen.empty())
            button = SceneButtons::shown(scene, action.onScreen);
        if (!button) continue;
        std::string key = Bindings::keyLabel(binding, device);
        if (!key.empty()) label(*button, std::move(key));
    }
}

} // namespace desktop
