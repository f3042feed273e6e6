#pragma once

#include "app/InputScript.h"
#include "app/ScriptPlayer.h"
#include "desktop/OffscreenView.h"
#include "engine/ui/UiLayout.h"
#include "render/MaterialTable.h"
#include "support/ShippedGame.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// One frame read back: RGB by pixel, from the top left.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    engine::Vec3 at(int x, int y) const;
    // The mean colour of a rectangle given in fractions of the frame.
    engine::Vec3 mean(float left, float top, float right, float bottom) const;
    // The summed difference from `other` over a region, in channel steps.
    float differenceIn(const Frame& other, const engine::ScreenRect& region) const;
};

// The shipped game played in process from its first scene, drawn with no display.
// A machine that gives no OpenGL 3.3 context fails the test that asked.
class RenderedGame {
public:
    RenderedGame();

    // Opens the view; a failed test when no context comes.
    void open(int width = 1280, int height = 720);
    // Requests `scene` and plays `seconds` at 60 frames a second with `script`
    // (the input script's lines) counted from now.
    void play(const std::string& scene, const std::string& script, double seconds);
    // Plays on in the scene running, the script's times still counting from its start.
    void playOn(double seconds);
    Frame draw();
    // The frame as the running camera would draw it from `eye` looking at
    // `target`; the camera is put back where it was after.
    Frame drawFrom(const engine::Vec3& eye, const engine::Vec3& target);

    // The material of `names` whose colour's hue and saturation are the nearest to `color`.
    std::string nearestOf(const engine::Vec3& color, const std::vector<std::string>& names) const;
    engine::Vec3 lookOf(const render::Material& material) const;

    TestWorld world;
    ShippedGame game{world};
    desktop::OffscreenView view;
    render::MaterialTable materials;

private:
    app::InputScript script_;
    std::unique_ptr<app::ScriptPlayer> player_;
    double time_ = 0.0;
};
