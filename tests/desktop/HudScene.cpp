/*
 * Builds a small canvas of widgets in a test world and hands SDL events made by hand to an input
 * router, so tests can play mouse, keyboard, touch and gamepad. The helpers pass their event on at
 * once, and frame() then runs the router's step followed by one frame of the world. Clicks arrive
 * in a shared ClickLog under the widget's name, while the actions the router reports through its
 * callback collect in windowActions.
 */
#include "HudScene.h"

#include "engine/object/SceneObject.h"

using engine::Vec2;

HudScene::HudScene(Vec2 frame)
    : frameSize(frame), router(world.engine(), [this](desktop::Action::Kind kind) {
          windowActions.push_back(kind);
      }) {
    world.start([&](engine::Scene& scene) {
        // Created before the buttons, because button() stores this pointer in each click handler.
        log = &scene.createObject("Game").addComponent<ClickLog>();
        canvas = &scene.createObject("Canvas");
        canvas->addComponent<engine::Canvas>();
        button(scene, "Pause", *canvas, {1, 0}, {-20, 20}, {100, 100});
        auto& hint = button(scene, "Hint", *canvas, {0, 1}, {20, -20}, {120, 60});
        // Face lies within the Hint button and has an Image but no Button of its own.
        auto& face = widget(scene, "Face", hint.object(), {0.5f, 0.5f}, {0, 0}, {100, 40});
        face.addComponent<engine::Image>();
        auto& slider = widget(scene, "Volume", *canvas, {0.5f, 0.5f}, {0, 0}, {400, 40});
        volume = &slider.addComponent<engine::Slider>();
        volume->maxValue = 10.0f;
        // Locked and Hidden have click handlers like the others, so a click that wrongly reached
        // them would show up in the log.
        button(scene, "Locked", *canvas, {0.5f, 0}, {0, 20}, {100, 100}).interactable = false;
        button(scene, "Hidden", *canvas, {0.5f, 1}, {0, -20}, {100, 100}).object().setActive(false);
        // Made without widget(), so it is given no RectTransform here, though its handler would
        // still log a click.
        auto& faceless = scene.createObject("Faceless", canvas);
        faceless.addComponent<engine::Button>().onClick = {{log, "Clicked", "Faceless"}};
    });
    // The same size that finger() divides by, so touch and mouse positions given in frame units
    // agree.
    router.setFrame(frame);
}

engine::SceneObject& HudScene::widget(engine::Scene& scene, const std::string& name,
                                      engine::SceneObject& parent, Vec2 anchor, Vec2 offset,
                                      Vec2 size) {
    auto& object = scene.createObject(name, &parent);
    auto& rect = object.addComponent<engine::RectTransform>();
    // One point serves as both anchors and as pivot, so the offset is measured from a point of the
    // parent to the same point of the widget: Pause, at (1, 0) with (-20, 20), sits 20 in from
    // both edges of its corner.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.offset = offset;
    rect.size = size;
    return object;
}

engine::Button& HudScene::button(engine::Scene& scene, const std::string& name,
                                 engine::SceneObject& parent, Vec2 anchor, Vec2 offset, Vec2 size) {
    auto& button = widget(scene, name, parent, anchor, offset, size).addComponent<engine::Button>();
    button.onClick = {{log, "Clicked", name}};
    return button;
}

void HudScene::mouseDown(Vec2 at, Uint8 button) {
    SDL_Event event{};
    // The values follow the field order of SDL_MouseButtonEvent; the 1 after the state is the
    // click count. The casts drop any fraction of the position.
    event.button = {
        SDL_MOUSEBUTTONDOWN,      0, 0, 0, button, SDL_PRESSED, 1, 0, static_cast<Sint32>(at.x),
        static_cast<Sint32>(at.y)};
    router.handle(event);
}

void HudScene::mouseUp(Vec2 at, Uint8 button) {
    SDL_Event event{};
    event.button = {
        SDL_MOUSEBUTTONUP,        0, 0, 0, button, SDL_RELEASED, 1, 0, static_cast<Sint32>(at.x),
        static_cast<Sint32>(at.y)};
    router.handle(event);
}

void HudScene::mouseTo(Vec2 at) {
    SDL_Event event{};
    // SDL_Event is a union whose members all begin with the type, so setting it here also sets
    // event.type.
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<Sint32>(at.x);
    event.motion.y = static_cast<Sint32>(at.y);
    router.handle(event);
}

void HudScene::mouseBy(int dx, int dy) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    // Only the relative motion is filled in; the absolute position stays 0, the reverse of
    // mouseTo.
    event.motion.xrel = dx;
    event.motion.yrel = dy;
    router.handle(event);
}

void HudScene::key(SDL_Scancode code, bool down, Uint16 mods) {
    SDL_Event event{};
    event.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // Only the scancode names the key, as keysym.sym stays 0. The repeat field stays 0 too, so
    // each key down counts as a fresh press.
    event.key.keysym.scancode = code;
    event.key.keysym.mod = mods;
    router.handle(event);
}

void HudScene::finger(Uint32 type, SDL_FingerID id, Vec2 at) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.fingerId = id;
    // SDL gives touch positions as fractions of the window: x = 400 in a frame 800 wide becomes
    // 0.5.
    event.tfinger.x = at.x / frameSize.x;
    event.tfinger.y = at.y / frameSize.y;
    router.handle(event);
}

void HudScene::padButton(SDL_GameControllerButton button, bool down) {
    SDL_Event event{};
    event.cbutton.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.button = static_cast<Uint8>(button);
    router.handle(event);
}

void HudScene::padAxis(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event event{};
    event.caxis.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = static_cast<Uint8>(axis);
    event.caxis.value = value;
    router.handle(event);
}

void HudScene::frame() {
    // The router goes first, so that input handled since the last call can take effect in the
    // frame that follows.
    router.beforeFrame(1.0f / 60.0f);
    world.frames(1);
}
