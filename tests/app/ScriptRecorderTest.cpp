/*
 * Feeds input events to a ScriptRecorder and parses the text it produces with InputScript, then
 * checks the commands that come back. Recorder and parser are thus tested against each other: a
 * recording passes only if the parser accepts it and yields the expected order, times and axes.
 * The events carry no frame number of their own, so beginFrame has to be called before the events
 * of a frame.
 */
#include "app/ScriptRecorder.h"

#include "app/InputScript.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <cmath>
#include <gtest/gtest.h>

using app::InputScript;
using app::ScriptRecorder;
using Kind = app::ScriptCommand::Kind;

namespace {

InputScript parsed(const ScriptRecorder& recorder) {
    InputScript script;
    const engine::Refusal refusal = script.parse(recorder.text(), "recording");
    // EXPECT rather than ASSERT, because the fatal gtest macros return void and cannot be used in
    // a function that returns a value.
    EXPECT_FALSE(refusal) << refusal.reason();
    return script;
}

struct FrameCase {
    const char* name;
    int fps;
    std::int64_t frame;
};

class RecordedFrame : public ::testing::TestWithParam<FrameCase> {};

// A replay at the same rate runs a press before the frame it was sampled in,
// and not before the one ahead of it.
TEST_P(RecordedFrame, ComesDueOnTheFrameThatSampledIt) {
    const auto [name, fps, frame] = GetParam();
    ScriptRecorder recorder(fps, "sneakout --headless");
    recorder.beginFrame(frame);
    recorder.pressed("Crouch");
    const InputScript script = parsed(recorder);
    ASSERT_EQ(script.commands().size(), 1u);
    const double at = script.commands()[0].at;
    // For frame 7 at 30 fps the time must lie above 0.2 and at or below 0.2333, so rounding in the
    // text may move it down by less than a frame but not up.
    EXPECT_LE(at, static_cast<double>(frame) / fps);
    EXPECT_GT(at, static_cast<double>(frame - 1) / fps);
}

// 3601 is 60 * 60 + 1 and 216001 is 60 * 3600 + 1: at such large times a number written with too
// few digits would miss its window of one frame.
INSTANTIATE_TEST_SUITE_P(Frames, RecordedFrame,
                         ::testing::Values(FrameCase{"first", 60, 1}, FrameCase{"second", 60, 2},
                                           FrameCase{"afterAMinute", 60, 3601},
                                           FrameCase{"afterAnHour", 60, 216001},
                                           FrameCase{"thirtyFrames", 30, 7}),
                         CaseName());

TEST(ScriptRecorder, SumsTheLooksOfAFrameAndKeepsTheOrderOfEverything) {
    TestWorld world;
    engine::SceneObject* button = nullptr;
    world.start([&](engine::Scene& scene) {
        engine::SceneObject& canvas = scene.createObject("Canvas");
        button = &scene.createObject("Pause Button", &canvas);
    });
    ScriptRecorder recorder(60, "sneakout --headless");
    recorder.beginFrame(3);
    recorder.looked({1.0f, -0.5f});
    recorder.looked({0.25f, 0.5f});
    recorder.beginFrame(4);
    recorder.pressed("Interact");
    recorder.moved({0.0f, 1.0f});
    recorder.beginFrame(5);
    recorder.looked({-2.0f, 0.0f});
    recorder.beginFrame(6);
    recorder.clicked(*button);
    recorder.looked({0.1f, 0.0f});
    const InputScript script = parsed(recorder);
    const auto& c = script.commands();
    // Seven events give six commands, because the two looks of frame 3 become one: 1 + 0.25 and
    // -0.5 + 0.5. These sums are exact in binary, so they can be compared for equality.
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[0].kind, Kind::Look);
    EXPECT_EQ(c[0].axes, engine::Vec2(1.25f, 0.0f));
    EXPECT_EQ(c[1].kind, Kind::Press);
    EXPECT_EQ(c[2].kind, Kind::Move);
    EXPECT_EQ(c[3].axes, engine::Vec2(-2.0f, 0.0f));
    EXPECT_EQ(c[4].kind, Kind::Call);
    EXPECT_EQ(c[4].target->objectPath(), "Canvas/Pause Button");
    EXPECT_EQ(c[5].axes, engine::Vec2(0.1f, 0.0f));
}

// A long session stops at the size a script may have, with a quit, and still loads.
TEST(ScriptRecorder, StopsWithAQuitWhereAScriptCouldHoldNoMore) {
    ScriptRecorder recorder(60, "sneakout --headless");
    std::int64_t frame = 1;
    for (; !recorder.full(); ++frame) {
        recorder.beginFrame(frame);
        recorder.looked({0.123456f, -0.654321f});
    }
    // The loop counts on once after the last recorded frame, so stoppedAt is the first frame not
    // recorded and the quit must come before it.
    const std::int64_t stoppedAt = frame;
    recorder.beginFrame(frame + 1);
    // Input after the recorder is full must leave no trace, or the last command would be this
    // press instead of the quit.
    recorder.pressed("Crouch");
    const InputScript script = parsed(recorder);
    EXPECT_EQ(script.commands().back().kind, Kind::Quit);
    EXPECT_LT(script.commands().back().at, static_cast<double>(stoppedAt) / 60.0);
    EXPECT_LE(recorder.text().size(), InputScript::kMaxBytes);
}

} // namespace
