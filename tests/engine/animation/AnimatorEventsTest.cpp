/*
 * Checks when an animation's timed events fire and what holds them back. A journal component on
 * the same object receives the calls and notes each with its frame number, so a test moves the
 * world on by a known time and compares the notes as a whole. The default pace is 60 frames a
 * second, which makes 0.5 s frame 30. The last test loads the same kind of events from a scene
 * file instead of building them in code.
 */
#include "engine/EngineComponents.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/SceneFileFixture.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Animator;
using engine::Scene;
using engine::SceneObject;

namespace {

using Notes = std::vector<std::string>;

// What the animation's events call: notes with the frame they came in, and
// a freeze that stops the animation as the game's end events do.
class Journal : public engine::Component {
public:
    Notes notes;
    std::uint64_t firstFrame = 0;
    Animator* animation = nullptr;

    // Events call operations by name, so only what is described here can be reached from an
    // animation.
    void describe(engine::Describer& d) override {
        d.operation("Note", &Journal::Note);
        d.operation("Freeze", &Journal::Freeze);
    }
    void Note(std::string text) {
        // Counted from `firstFrame`, so the first frame after the start is 1.
        notes.push_back(text + "@" + std::to_string(time().frameCount() - firstFrame));
    }
    void Freeze() {
        notes.push_back("Freeze");
        // Stops the animation from inside one of its own events, while others may still be due in
        // the same frame.
        animation->setEnabled(false);
    }
};

class AnimatorEvents : public ::testing::Test {
protected:
    // The body's animation with the events `events` makes for the journal.
    Animator& start(const std::function<std::vector<Animator::Event>()>& events) {
        // The events come from a function because they point at the journal and the animator,
        // which exist only once the scene is being built. Both pointers must be set before
        // `events` is called.
        world.start([&](Scene& s) {
            SceneObject& body = s.createObject("Body", &s.createObject("House"));
            journal = &body.addComponent<Journal>();
            animator = &body.addComponent<Animator>();
            journal->animation = animator;
            animator->events = events();
        });
        // Read after the start, so frames spent on starting the scene do not shift the expected
        // numbers.
        journal->firstFrame = world.engine().time().frameCount();
        return *animator;
    }
    Animator::Event note(float time, std::string text) {
        return {time, {journal, "Note", std::move(text)}, {}};
    }
    Animator::Event call(float time, engine::Component* target, std::string operation) {
        return {time, {target, std::move(operation)}, {}};
    }

    TestWorld world;
    Journal* journal = nullptr;
    Animator* animator = nullptr;
};

// A frame rate, a time scale and the notes expected under them.
struct PaceCase {
    float fps;
    float timeScale;
    Notes notes;
    friend std::ostream& operator<<(std::ostream& out, const PaceCase& c) {
        return out << c.fps << " fps at time scale " << c.timeScale;
    }
};

class EventPace : public AnimatorEvents, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(EventPace, eachEventFiresOnceInTimeOrderInTheFrameItsTimeIsReached) {
    // Listed out of order, with C first, to show that time decides. B1 and B2 share a time and
    // must keep the order they are listed in.
    start([&] {
        return std::vector{note(2.0f, "C"), note(0.5f, "A"), note(1.0f, "B1"), note(1.0f, "B2")};
    });
    world.engine().time().setTimeScale(GetParam().timeScale);
    // Ten seconds reach well past the last event, so one that fired again would show up as an
    // extra note.
    world.advance(10.0, GetParam().fps);
    EXPECT_EQ(journal->notes, GetParam().notes);
    EXPECT_TRUE(world.log.lines().empty());
}

// At half speed 0.5 s takes 60 frames and not 30. At 1 fps the first frame reaches 1.0 s and fires
// A, B1 and B2 together; at 0.4 fps a frame lasts 2.5 s and passes all four events at once, still
// in order.
INSTANTIATE_TEST_SUITE_P(
    FrameRatesAndTimeScales, EventPace,
    ::testing::Values(PaceCase{60.0f, 1.0f, {"A@30", "B1@60", "B2@60", "C@120"}},
                      PaceCase{60.0f, 0.5f, {"A@60", "B1@120", "B2@120", "C@240"}},
                      PaceCase{1.0f, 1.0f, {"A@1", "B1@1", "B2@1", "C@2"}},
                      PaceCase{0.4f, 1.0f, {"A@1", "B1@1", "B2@1", "C@1"}}),
    [](const auto& c) {
        return fmt::format("{}fpsAtTimeScale{}", numberName(c.param.fps),
                           numberName(c.param.timeScale));
    });

TEST_F(AnimatorEvents, stoppingTheAnimationFreezesItsClockAndResumingFiresOnlyWhatIsLeft) {
    Animator& animation = start([&] { return std::vector{note(0.5f, "A"), note(2.0f, "B")}; });
    // Four ways to stop the clock: the component, its object, the object's parent and the time
    // scale. Each takes a bool so that the loop can stop and resume them alike.
    const std::vector<std::pair<std::function<void(bool)>, const char*>> stoppers{
        {[&](bool on) { animation.setEnabled(on); }, "disabled"},
        {[&](bool on) { animation.object().setActive(on); }, "hidden"},
        {[&](bool on) { animation.object().parent()->setActive(on); }, "house hidden"},
        {[&](bool on) { world.engine().time().setTimeScale(on ? 1.0f : 0.0f); }, "time frozen"}};
    world.advance(1.0);
    for (const auto& [run, what] : stoppers) {
        run(false);
        world.advance(5.0);
        EXPECT_NEAR(animation.playTime(), 1.0, 1e-4) << what;
        run(true);
    }
    EXPECT_EQ(journal->notes, (Notes{"A@30"}));
    world.advance(1.0);
    // The frame count runs on while the animation stands: 60 frames, then four stops of 300, make
    // 1260, and B needs another 60 to get from 1.0 s to 2.0 s.
    EXPECT_EQ(journal->notes, (Notes{"A@30", "B@1320"}));
}

TEST_F(AnimatorEvents, anEventThatStopsTheAnimationHoldsBackTheRestOfItsFrameUntilResumed) {
    Animator& animation = start([&] {
        return std::vector{call(1.0f, journal, "Freeze"), note(1.0f, "After")};
    });
    world.advance(2.0);
    EXPECT_EQ(journal->notes, (Notes{"Freeze"}));
    animation.setEnabled(true);
    world.frames(1);
    // "After" was due at frame 60 together with the freeze. It is neither lost nor fired while
    // stopped, but comes in the first frame after resuming, the 121st.
    EXPECT_EQ(journal->notes, (Notes{"Freeze", "After@121"}));
}

TEST_F(AnimatorEvents, rewindingArmsEveryEventAgainFromTheStart) {
    Animator& animation = start([&] { return std::vector{note(0.5f, "A"), note(1.0f, "B")}; });
    world.advance(1.5);
    animation.Rewind();
    EXPECT_EQ(animation.playTime(), 0.0);
    world.advance(1.0);
    // The rewind comes after 90 frames, so A follows at 90 + 30 and B at 90 + 60.
    EXPECT_EQ(journal->notes, (Notes{"A@30", "B@60", "A@120", "B@150"}));
}

TEST_F(AnimatorEvents, anAnimationThatRewindsItselfAtItsEndLoops) {
    start([&] { return std::vector{note(0.0f, "Start"), call(1.0f, animator, "Rewind")}; });
    world.advance(3.0);
    // The event at 0 s fires in the first frame. Each rewind, at frames 60 and 120, lets it fire
    // in the frame after; the one at frame 180 is the last frame played.
    EXPECT_EQ(journal->notes, (Notes{"Start@1", "Start@61", "Start@121"}));
}

// A walk's steps sound while she walks: an event waiting on a bool fires
// only while it is true, and the loop goes on either way.
TEST_F(AnimatorEvents, anEventOnlyWhileABoolFiresWhileItIsTrueAndSkipsItsTurnsOtherwise) {
    // The rewind has no condition, so the loop keeps its pace whether or not the step sounds.
    Animator& walk = start([&] {
        Animator::Event step = note(0.5f, "Step");
        step.onlyWhile = "walking";
        return std::vector{step, call(1.0f, animator, "Rewind")};
    });
    walk.parameters = {{"walking", "bool"}};
    world.advance(2.0);
    walk.setBool("walking", true);
    world.advance(2.0);
    walk.setBool("walking", false);
    world.advance(2.0);
    // The loop lasts 60 frames with the step at its middle. The bool is true from frame 120 to
    // 240, which leaves the steps at 150 and 210; those skipped before are not made up for.
    EXPECT_EQ(journal->notes, (Notes{"Step@150", "Step@210"}));
}

TEST_F(AnimatorEvents, anEventThatCannotBeCalledIsSkippedWithAWarningNamingTheAnimation) {
    start([&] {
        // No target, an unknown operation, and an argument for an operation that takes none. The
        // good event comes last, to show that the failures before it in the same frame do not
        // block it.
        return std::vector{call(0.5f, nullptr, "Note"), call(0.5f, journal, "Wave"),
                           Animator::Event{0.5f, {journal, "Freeze", "now"}, {}}, note(0.5f, "A")};
    });
    world.advance(1.0);
    EXPECT_EQ(journal->notes, (Notes{"A@30"}));
    EXPECT_EQ(world.log.lines().size(), 3u);
    EXPECT_TRUE(world.log.contains("Animator on House/Body: the binding of Note has no target"));
    EXPECT_TRUE(world.log.contains("Animator on House/Body: Component has no operation Wave"));
    EXPECT_TRUE(world.log.contains(
        R"(Animator on House/Body: Component.Freeze cannot take the argument "now")"));
}

TEST_F(AnimatorEvents, anAnimationWithoutEventsKeepsNoClock) {
    Animator& animation = start([] { return std::vector<Animator::Event>{}; });
    world.advance(1.0);
    // A second has passed, yet the play time stays at 0 because there is nothing to time.
    EXPECT_EQ(animation.playTime(), 0.0);
}

TEST_F(SceneFileTest, animationEventsAreListedInTheSceneFileWithTheirTargetsAndArguments) {
    auto& registry = engine::ComponentRegistry::instance();
    engine::registerEngineComponents(registry);
    // The journal has to be registered before the scene is loaded, since the file names it by this
    // string.
    registry.add<Journal>("Journal");
    addSceneFile("Hall", R"({"objects": [{"name": "Door", "components": [
        {"type": "AudioSource", "clip": "Door"},
        {"type": "Journal"},
        {"type": "Animator", "events": [
            {"time": 1.5, "target": "Door#Journal", "operation": "Note", "argument": "shut"},
            {"time": 1.0, "target": "Door#AudioSource", "operation": "Play"}]}]}]})");
    ASSERT_EQ(world.engine().scenes().startNow("Hall").reason(), "");
    const SceneObject& door = *world.scene().find("Door");
    world.advance(1.0);
    EXPECT_TRUE(door.getComponent<engine::AudioSource>()->isPlaying());
    world.advance(0.5);
    // The journal was not made by `start`, so `firstFrame` is 0 and 1.5 s is frame 90 of the
    // engine's own count.
    EXPECT_EQ(door.getComponent<Journal>()->notes, (Notes{"shut@90"}));
}

} // namespace
