/*
 * Checks the coroutine sequences and delayed calls that a component starts by name. Timeline
 * registers its operations and sequences in describe, and its bodies leave marks that show how far
 * each one got. The fixture starts a world with one Timeline, and the tests advance time by frames
 * or seconds and read the marks, the ping count and the number of sequences still running. They
 * also cover what ends a sequence: stopping itself, hiding or destroying its object.
 */
#include "engine/object/SequenceScheduler.h"
#include "engine/reflection/Describer.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Scene;
using engine::Sequence;

namespace {

class Timeline : public engine::Component {
public:
    std::vector<std::string> marks;
    int pings = 0;
    bool gate = false;

    // The strings given here are the names that startSequence, stopSequence and invoke look up; a
    // method left out cannot be reached by them.
    void describe(engine::Describer& d) override {
        d.operation("Ping", &Timeline::Ping);
        d.operation("PingTimes", &Timeline::PingTimes);
        d.sequence("TwoSteps", &Timeline::TwoSteps);
        d.sequence("StopsItself", &Timeline::StopsItself);
        d.sequence("StopsEveryone", &Timeline::StopsEveryone);
    }

    void Ping() { ++pings; }
    // Takes an argument that invoke has no way to pass, which makes it the case of a known but
    // uncallable operation.
    void PingTimes(int times) { pings += times; }

    // Passes through the three kinds of wait in turn, with a mark after each, so the last mark
    // tells which wait it is in.
    Sequence TwoSteps() {
        marks.push_back("begin");
        co_await wait(2.0f);
        marks.push_back("after 2 s");
        co_await nextFrame();
        marks.push_back("next frame");
        co_await waitUntil([this] { return gate; });
        marks.push_back("gate open");
    }

    Sequence StopsItself() {
        marks.push_back("stopping");
        // Stops the sequence while its own body is running. The body goes on to the next co_await
        // and is not resumed from there.
        stopSequence("StopsItself");
        co_await nextFrame();
        marks.push_back("never");
    }

    Sequence StopsEveryone() {
        // Waits a frame first, so that sequences started after this one in the same frame are also
        // running when it stops them.
        co_await nextFrame();
        stopAllSequences();
        // This mark is still made, since the body runs on until its next wait.
        marks.push_back("stopped all");
        co_await nextFrame();
        marks.push_back("never");
    }
};

class Sequences : public ::testing::Test {
protected:
    void SetUp() override {
        world.start([this](Scene& s) { timeline = &s.createObject("T").addComponent<Timeline>(); });
    }
    // Counts the sequences of the whole engine, not those of one component.
    std::size_t running() { return world.engine().sequences().count(); }

    TestWorld world;
    Timeline* timeline = nullptr;
};

TEST_F(Sequences, runAtOnceToTheFirstWaitAndResumeOnTheFrameTheWaitEnds) {
    timeline->startSequence("TwoSteps");
    EXPECT_EQ(timeline->marks, std::vector<std::string>{"begin"});
    world.frames(119);
    EXPECT_EQ(timeline->marks.size(), 1u) << "119 frames of 1/60 s are short of 2 s";
    // Frame 120 completes the 2 s. The waits that follow each cost at least one frame, so a single
    // frame never adds two marks.
    world.frames(1);
    EXPECT_EQ(timeline->marks.back(), "after 2 s");
    world.frames(1);
    EXPECT_EQ(timeline->marks.back(), "next frame");
    world.frames(3);
    EXPECT_EQ(timeline->marks.back(), "next frame");
    timeline->gate = true;
    world.frames(1);
    EXPECT_EQ(timeline->marks.back(), "gate open");
    EXPECT_EQ(running(), 0u);
}

TEST_F(Sequences, waitInScaledTimeSoTimeScaleZeroFreezesThem) {
    timeline->startSequence("TwoSteps");
    world.engine().time().setTimeScale(0.0f);
    world.advance(5.0);
    EXPECT_EQ(timeline->marks.size(), 1u);
    // Half speed doubles the real time: 3.9 s count as 1.95 and fall short, and the next 0.1 s
    // bring the total to 2.
    world.engine().time().setTimeScale(0.5f);
    world.advance(3.9);
    EXPECT_EQ(timeline->marks.size(), 1u);
    world.advance(0.1);
    EXPECT_EQ(timeline->marks.back(), "after 2 s");
}

TEST_F(Sequences, aSequenceMayStopItselfOrAllOfItsComponentsSequences) {
    timeline->startSequence("StopsItself");
    timeline->startSequence("TwoSteps");
    timeline->startSequence("StopsEveryone");
    world.frames(3);
    // The first two leave their marks as they are started, in that order; the third speaks a frame
    // later and ends TwoSteps in its 2 s wait.
    EXPECT_EQ(timeline->marks, (std::vector<std::string>{"stopping", "begin", "stopped all"}));
    EXPECT_EQ(running(), 0u);
}

TEST_F(Sequences, stopWhenTheObjectIsHiddenButNotWhenTheComponentIsDisabled) {
    timeline->startSequence("TwoSteps");
    timeline->setEnabled(false);
    world.advance(2.0);
    EXPECT_EQ(timeline->marks.back(), "after 2 s");

    timeline->setEnabled(true);
    // The first run is still waiting for its next frame here, so hiding the object has to stop two
    // sequences. If either survived, it would add a mark after this "begin" during the 3 s below;
    // showing the object again does not resume them.
    timeline->startSequence("TwoSteps");
    timeline->object().setActive(false);
    timeline->object().setActive(true);
    world.advance(3.0);
    EXPECT_EQ(timeline->marks.back(), "begin");
}

TEST_F(Sequences, cannotStartOnAHiddenObject) {
    timeline->object().setActive(false);
    // The body must not run even to its first wait, so there is no "begin" mark either.
    EXPECT_FALSE(timeline->startSequence("TwoSteps"));
    EXPECT_TRUE(timeline->marks.empty());
    EXPECT_EQ(world.log.lines().back().level, engine::LogLevel::Warning);
}

TEST_F(Sequences, unknownNameWarnsAndStartsNothing) {
    EXPECT_FALSE(timeline->startSequence("Nope"));
    EXPECT_TRUE(world.log.contains("Component has no sequence Nope"));
}

TEST_F(Sequences, dieWithTheirObject) {
    timeline->startSequence("TwoSteps");
    timeline->object().destroy();
    // The timeline pointer is dead after this, so the test asks the engine's count instead.
    world.advance(3.0);
    EXPECT_EQ(running(), 0u);
}

// Two calls with the same name and delay stay separate: none has run at 0.99 s, two at 1.01 s and
// the third by 2.01 s.
TEST_F(Sequences, delayedCallsRunOnceEachAfterTheirDelayAndSurviveDisabling) {
    timeline->invoke("Ping", 1.0f);
    timeline->invoke("Ping", 1.0f);
    timeline->invoke("Ping", 1.5f);
    timeline->setEnabled(false);
    world.advance(0.99);
    EXPECT_EQ(timeline->pings, 0);
    world.advance(0.02);
    EXPECT_EQ(timeline->pings, 2);
    world.advance(1.0);
    EXPECT_EQ(timeline->pings, 3);
}

TEST_F(Sequences, delayedCallsDieWithTheirObject) {
    timeline->invoke("Ping", 0.5f);
    engine::Ref<Timeline> ref(timeline);
    timeline->object().destroy();
    world.advance(1.0);
    EXPECT_FALSE(ref);
    // Without this warning, the call was dropped with its object and not looked up when it came
    // due.
    EXPECT_FALSE(world.log.contains("Component has no operation Ping"));
}

struct UncallableDelay {
    const char* name;
    const char* operation;
    const char* warning;
};

// Sequences already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class UncallableDelayedCall : public Sequences,
                              public ::testing::WithParamInterface<UncallableDelay> {};

TEST_P(UncallableDelayedCall, warnsOnceWhenItIsDueAndCallsNothing) {
    timeline->invoke(GetParam().operation, 1.0f);
    world.advance(0.99);
    // The name is checked when the call is due, not when invoke is made. The later count of 1,
    // nearly a second past that moment, shows it is not tried again each frame.
    EXPECT_EQ(world.log.count(GetParam().warning), 0u);
    world.advance(1.0);
    EXPECT_EQ(world.log.count(GetParam().warning), 1u);
    EXPECT_EQ(timeline->pings, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Names, UncallableDelayedCall,
    ::testing::Values(UncallableDelay{"unknown", "Pong", "Component has no operation Pong"},
                      UncallableDelay{"wanting an argument", "PingTimes",
                                      "Component.PingTimes takes another argument"}),
    CaseName());

} // namespace
