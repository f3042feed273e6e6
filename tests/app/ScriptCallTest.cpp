/*
 * Plays input scripts through the headless runner, inside the test process, and compares the
 * printed text with what each script should cause. The fixture writes two scenes with a probe
 * component whose operations log their calls. Its run() stores the script, plays a number of
 * frames and keeps the exit status and the error text for the test to read afterwards. Trace
 * lines, starting with T, mark the end of a frame, so their place among the log lines shows in
 * which frame a call happened.
 */
#include "TempFolder.h"
#include "app/ExitStatus.h"
#include "app/HeadlessRunner.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/ComponentRegistry.h"
#include "engine/reflection/Describer.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

// Says in the log what each call brought it, pauses the game on request, and
// stays across scene switches when `keep` is set.
class CallProbe : public engine::Component {
public:
    bool keep = false;

    // Scripts and scene files reach the probe by the names given here. The parameter of each
    // method sets what a call must bring: nothing, an int, a float, a bool or a string.
    void describe(engine::Describer& d) override {
        d.field("keep", keep);
        d.operation("Ring", &CallProbe::Ring);
        d.operation("Count", &CallProbe::Count);
        d.operation("SetTimeScale", &CallProbe::SetTimeScale);
        d.operation("Toggle", &CallProbe::Toggle);
        d.operation("Say", &CallProbe::Say);
        d.operation("Load", &CallProbe::Load);
    }
    void Ring() { engine::Log::info("rang"); }
    void Count(int n) { engine::Log::info("count {}", n); }
    void SetTimeScale(float scale) { time().setTimeScale(scale); }
    void Toggle(bool on) { engine::Log::info("toggle {}", on); }
    void Say(std::string text) { engine::Log::info("say '{}'", text); }
    void Load(std::string scene) { engine().scenes().load(scene); }

protected:
    // The flag has to be filled in from the scene file before this runs, or Radio would go away
    // with Boot.
    void awake() override {
        if (keep) engine().scenes().keepAcrossScenes(object());
    }
};

// A Boot whose Radio stays across scenes and a level with a Probe, run in
// this process so the probe's type is known to the scene files.
class ScriptCall : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ComponentRegistry::instance().add<CallProbe>("CallProbe");
        assets.write("scenes/build.json", R"(["Boot", "Level"])");
        assets.write("scenes/Boot.json", R"({"objects": [{"name": "Radio",
            "components": [{"type": "CallProbe", "keep": true}]}]})");
        assets.write("scenes/Level.json", R"({"objects": [{"name": "Other"},
            {"name": "Probe", "components": [{"type": "CallProbe"}]}]})");
    }

    // Runs `frames` frames at 10 fps with `script`; what the run printed
    // before its closing line.
    std::string run(const std::string& script, int frames, std::vector<std::string> traces = {}) {
        app::RunOptions options;
        options.scene = "Level";
        options.frames = frames;
        // A frame lasts 0.1 s, so frame n ends at n/10 and script times in tenths fall on frames.
        options.fps = 10.0f;
        options.assetsDir = assets.path();
        options.inputFile = assets.write("play.txt", script);
        scriptName = options.inputFile.string();
        options.traces = std::move(traces);
        // Temporary files vanish when closed, which contents() does after reading them.
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        status = app::HeadlessRunner(options, out, err).run();
        errors = contents(err);
        return withoutClosingLine(contents(out));
    }

    // A run that ran ends with its closing line.
    static std::string withoutClosingLine(std::string out) {
        const std::size_t last = out.rfind('\n', out.size() < 2 ? 0 : out.size() - 2);
        const std::size_t begin = last == std::string::npos ? 0 : last + 1;
        // A refused run has no closing line, and its output is returned unchanged.
        if (out.compare(begin, 15, "I run ended in ") == 0) out.resize(begin);
        return out;
    }

    // Rewinds first, because writing left the position at the end. It also closes the file, so
    // call it once for each file.
    static std::string contents(std::FILE* file) {
        std::string text;
        std::rewind(file);
        for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
            text.push_back(static_cast<char>(c));
        std::fclose(file);
        return text;
    }

    // Error lines start with the script's path as it was given.
    std::string at(int line) const { return scriptName + ":" + std::to_string(line) + ": "; }

    TempFolder assets;
    std::string scriptName;
    int status = -1;
    std::string errors;
};

TEST_F(ScriptCall, reachesTheOperationWithTheArgumentKindItDeclares) {
    // All six calls share one time and run in file order, before the trace of frame 2. Radio comes
    // from Boot and can be called while Level is up.
    const std::string out = run("at 0.2 call Probe#CallProbe.Ring\n"
                                "at 0.2 call Probe#CallProbe.Count -3\n"
                                "at 0.2 call Probe#CallProbe.Toggle true\n"
                                "at 0.2 call Probe#CallProbe.Say \"two words\"\n"
                                "at 0.2 call Probe#CallProbe.Say bare\n"
                                "at 0.2 call Radio#CallProbe.Ring\n",
                                2, {"scene"});
    EXPECT_EQ(status, app::kExitOk);
    EXPECT_EQ(out, "T 1 0.1 scene {\"name\": \"Level\"}\n"
                   "I rang\nI count -3\nI toggle true\nI say 'two words'\nI say 'bare'\nI rang\n"
                   "T 2 0.2 scene {\"name\": \"Level\"}\n");
}

TEST_F(ScriptCall, tracesFindObjectsKeptAcrossScenesAndShowNullForAbsentOnes) {
    // Traces print in the order they were asked for. Other exists but has no CallProbe, and that
    // shows as null.
    const std::string out = run("", 1, {"Radio#CallProbe", "Probe#CallProbe", "Other#CallProbe"});
    EXPECT_EQ(out, "T 1 0.1 Radio#CallProbe {\"keep\":true}\n"
                   "T 1 0.1 Probe#CallProbe {\"keep\":false}\n"
                   "T 1 0.1 Other#CallProbe null\n");
}

TEST_F(ScriptCall, aCallThatMissesLogsOneErrorAndTheRunGoesOn) {
    // Each line misses in its own way, from an absent object to an argument of the wrong kind; 1
    // is not taken for a bool. The errors go to the log, not to the error stream, and the Ring at
    // 0.3 shows that later commands still run.
    const std::string out = run("at 0 call Probe#CallProbe.Ring\n" // Level is not up yet
                                "at 0.2 call Nobody#CallProbe.Ring\n"
                                "at 0.2 call Probe#CallProbe.Ding\n"
                                "at 0.2 call Other#CallProbe.Ring\n"
                                "at 0.2 call Probe#CallProbe.Ring now\n"
                                "at 0.2 call Probe#CallProbe.Count\n"
                                "at 0.2 call Probe#CallProbe.Count three\n"
                                "at 0.2 call Probe#CallProbe.Toggle 1\n"
                                "at 0.3 call Probe#CallProbe.Ring\n",
                                3);
    EXPECT_EQ(status, app::kExitOk);
    EXPECT_EQ(out, "E " + at(1) + "call Probe#CallProbe.Ring: no object Probe\n" + "E " + at(2) +
                       "call Nobody#CallProbe.Ring: no object Nobody\n" + "E " + at(3) +
                       "call Probe#CallProbe.Ding: CallProbe has no operation Ding\n" + "E " +
                       at(4) + "call Other#CallProbe.Ring: Other has no CallProbe\n" + "E " +
                       at(5) + "call Probe#CallProbe.Ring: takes no argument\n" + "E " + at(6) +
                       "call Probe#CallProbe.Count: needs an int argument\n" + "E " + at(7) +
                       "call Probe#CallProbe.Count: needs an int argument, got " + "\"three\"\n" +
                       "E " + at(8) +
                       "call Probe#CallProbe.Toggle: needs a bool argument, got \"1\"\n" +
                       "I rang\n");
}

TEST_F(ScriptCall, runsOnUnscaledTimeSoItCanResumeAPausedGame) {
    // Scaled time would stand still from 0.2 on and the command at 0.4 would never come due.
    const std::string out = run("at 0.2 call Probe#CallProbe.SetTimeScale 0\n"
                                "at 0.4 call Probe#CallProbe.SetTimeScale 1.5\n",
                                4, {"time"});
    EXPECT_EQ(out, "T 1 0.1 time {\"timeScale\": 1}\n"
                   "T 2 0.2 time {\"timeScale\": 0}\n"
                   "T 3 0.3 time {\"timeScale\": 0}\n"
                   "T 4 0.4 time {\"timeScale\": 1.5}\n");
}

TEST_F(ScriptCall, aSectionCountsFromTheFirstFrameOfTheNextStartOfItsScene) {
    // Level's first frame is the one at 0.2, so that is the section's zero: Ring runs there and
    // Load at 0.2 + 0.3 = 0.5. The reloaded Level has its first frame at 0.6, which puts Count 2
    // at 0.7.
    const std::string out = run("after Level\n"
                                "at 0 call Probe#CallProbe.Ring\n"
                                "at 0.3 call Probe#CallProbe.Load Level\n"
                                "after Level # the reload, not the first start\n"
                                "at 0.1 call Probe#CallProbe.Count 2\n",
                                8, {"time"});
    EXPECT_EQ(status, app::kExitOk);
    EXPECT_EQ(out, "T 1 0.1 time {\"timeScale\": 1}\n"
                   "I rang\n"
                   "T 2 0.2 time {\"timeScale\": 1}\n"
                   "T 3 0.3 time {\"timeScale\": 1}\n"
                   "T 4 0.4 time {\"timeScale\": 1}\n"
                   "T 5 0.5 time {\"timeScale\": 1}\n"
                   "T 6 0.6 time {\"timeScale\": 1}\n"
                   "I count 2\n"
                   "T 7 0.7 time {\"timeScale\": 1}\n"
                   "T 8 0.8 time {\"timeScale\": 1}\n");
}

TEST_F(ScriptCall, aLaterSectionWaitsForTheEarlierOneAndAnUnstartedSceneNeverRuns) {
    // Count 1 ends the first section in frame 5. Level has been up since 0.2, so the second
    // section is already due and Count 2 follows in the same frame. Boot's start came before
    // Level's, so the third section finds no later start and Count 3 is not printed.
    const std::string out = run("at 0.5 call Radio#CallProbe.Count 1\n"
                                "after Level\n" // up from 0.2, but waits for Count 1
                                "at 0 call Probe#CallProbe.Count 2\n"
                                "after Boot\n" // Boot does not start again
                                "at 0 call Radio#CallProbe.Count 3\n",
                                6, {"time"});
    EXPECT_EQ(out, "T 1 0.1 time {\"timeScale\": 1}\n"
                   "T 2 0.2 time {\"timeScale\": 1}\n"
                   "T 3 0.3 time {\"timeScale\": 1}\n"
                   "T 4 0.4 time {\"timeScale\": 1}\n"
                   "I count 1\nI count 2\n"
                   "T 5 0.5 time {\"timeScale\": 1}\n"
                   "T 6 0.6 time {\"timeScale\": 1}\n");
}

TEST_F(ScriptCall, aSceneNotInTheBuildRefusesTheScript) {
    // The first line is valid and due at 0, yet nothing is printed: scene names are checked before
    // any command runs.
    const std::string out = run("at 0 call Radio#CallProbe.Ring\n"
                                "after Levle\n",
                                1);
    EXPECT_EQ(status, app::kExitRefused);
    EXPECT_EQ(errors, at(2) + "scene \"Levle\" is not in the build (Boot, Level)\n");
    EXPECT_EQ(out, "");
}

TEST_F(ScriptCall, aComponentTypeNoSceneCanHoldRefusesTheScript) {
    // One frame ends at 0.1 s, long before either call is due, so the refusal can only come from a
    // check of the whole script up front.
    const std::string out = run("at 5 call Probe#CallProbe.Ring\n"
                                "at 1 call Probe#CallPorbe.Ring\n",
                                1);
    EXPECT_EQ(status, app::kExitRefused);
    EXPECT_EQ(errors, at(2) + "no component type \"CallPorbe\"\n");
    EXPECT_EQ(out, "");
}

} // namespace
