/*
 * Checks what click() does with a button's bindings: it runs them in order, turns each text
 * argument into the type the operation takes, and skips with a warning what it cannot run. The
 * scene holds a button below a canvas and, on a separate object, a receiver whose operations add
 * their name and argument to a list. Tests fill onClick, click, and compare that list and the
 * world's log with what they expect.
 */
#include "engine/ui/Button.h"

#include "engine/reflection/Describer.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using engine::Button;
using engine::Scene;

namespace {

// A bound target with one operation of every argument kind.
class Receiver : public engine::Component {
public:
    std::vector<std::string> calls;

    // Bindings find an operation by the text given here, and the parameter of the member decides
    // how the argument is read.
    void describe(engine::Describer& d) override {
        d.operation("Ping", &Receiver::Ping);
        d.operation("SetCount", &Receiver::SetCount);
        d.operation("SetSpeed", &Receiver::SetSpeed);
        d.operation("SetFlag", &Receiver::SetFlag);
        d.operation("SetName", &Receiver::SetName);
    }
    void Ping() { calls.push_back("Ping"); }
    void SetCount(int count) { calls.push_back("SetCount " + std::to_string(count)); }
    // fmt writes the shortest text that reads back as the same float, so this gives "SetSpeed 2.5"
    // where std::to_string would give 2.500000.
    void SetSpeed(float speed) { calls.push_back(fmt::format("SetSpeed {}", speed)); }
    void SetFlag(bool flag) { calls.push_back(flag ? "SetFlag true" : "SetFlag false"); }
    // The brackets show where the argument begins and ends, so an added or lost space would be
    // noticed.
    void SetName(std::string name) { calls.push_back("SetName [" + name + "]"); }
};

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.start([&](Scene& s) {
            // The button's place below this object is why warnings call it Canvas/Play. The
            // receiver is outside the canvas, so hiding the canvas leaves it active.
            SceneObject& canvas = s.createObject("Canvas");
            button = &s.createObject("Play", &canvas).addComponent<Button>();
            receiver = &s.createObject("Menu").addComponent<Receiver>();
        });
    }
    // The target is the shared receiver; a binding without a target has to be written out, as in
    // the test for missing targets.
    Button::Binding bind(std::string operation, std::string argument = "") {
        return {receiver, std::move(operation), std::move(argument)};
    }
    using SceneObject = engine::SceneObject;

    TestWorld world;
    Button* button = nullptr;
    Receiver* receiver = nullptr;
};

TEST_F(ButtonTest, clickCallsEveryBindingInOrderWithItsArgumentReadAsTheOperationTakes) {
    // Each argument is stored as text but arrives in the operation's own type: "-42" as an int,
    // "2.5" as a float, "false" as a bool, and "GamePlay" unchanged.
    button->onClick = {bind("SetName", "GamePlay"), bind("Ping"),
                       bind("SetCount", "-42"),     bind("SetSpeed", "2.5"),
                       bind("SetFlag", "false"),    bind("SetName", ""),
                       bind("SetFlag", "true")};
    button->click();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{
                                   "SetName [GamePlay]", "Ping", "SetCount -42", "SetSpeed 2.5",
                                   "SetFlag false", "SetName []", "SetFlag true"}));
    EXPECT_TRUE(world.log.lines().empty());
}

struct BadBinding {
    const char* name;
    const char* operation;
    const char* argument;
    // Compared with the whole log line, so a change to the wording in Button needs the same change
    // here.
    const char* warning;
    friend std::ostream& operator<<(std::ostream& out, const BadBinding& b) {
        return out << b.operation << "(\"" << b.argument << "\")";
    }
};

class BadBindingTest : public ButtonTest, public ::testing::WithParamInterface<BadBinding> {};

TEST_P(BadBindingTest, isSkippedWithOneWarningNamingTheButton) {
    // The good binding comes second, so its call shows that click() goes on after skipping the bad
    // one.
    button->onClick = {bind(GetParam().operation, GetParam().argument), bind("Ping")};
    button->click();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Ping"}));
    ASSERT_EQ(world.log.lines().size(), 1u);
    EXPECT_EQ(world.log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(world.log.lines()[0].text, GetParam().warning);
}

// An argument has to fit as a whole: "4x" is not cut to 4, " 4" does not lose its space, and
// 99999999999 is beyond 2147483647, the largest 32-bit int. "nan" is refused although common float
// parsers accept it, and so are "yes" and "True" for a flag.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BadBindingTest,
    ::testing::Values(
        BadBinding{"countWithATrailingLetter", "SetCount", "4x",
                   R"(Button Canvas/Play: Component.SetCount cannot take the argument "4x")"},
        BadBinding{"emptyCount", "SetCount", "",
                   R"(Button Canvas/Play: Component.SetCount cannot take the argument "")"},
        BadBinding{
            "countBeyondIntRange", "SetCount", "99999999999",
            R"(Button Canvas/Play: Component.SetCount cannot take the argument "99999999999")"},
        BadBinding{"countWithALeadingSpace", "SetCount", " 4",
                   R"(Button Canvas/Play: Component.SetCount cannot take the argument " 4")"},
        BadBinding{"speedAsAWord", "SetSpeed", "fast",
                   R"(Button Canvas/Play: Component.SetSpeed cannot take the argument "fast")"},
        BadBinding{"speedNaN", "SetSpeed", "nan",
                   R"(Button Canvas/Play: Component.SetSpeed cannot take the argument "nan")"},
        BadBinding{"flagYes", "SetFlag", "yes",
                   R"(Button Canvas/Play: Component.SetFlag cannot take the argument "yes")"},
        BadBinding{"flagCapitalTrue", "SetFlag", "True",
                   R"(Button Canvas/Play: Component.SetFlag cannot take the argument "True")"},
        BadBinding{"pingWithAnArgument", "Ping", "now",
                   R"(Button Canvas/Play: Component.Ping cannot take the argument "now")"},
        BadBinding{"unknownOperation", "Pong", "",
                   "Button Canvas/Play: Component has no operation Pong"}),
    CaseName());

TEST_F(ButtonTest, bindingWhoseTargetIsGoneIsSkippedWithOneWarning) {
    // The first target is valid when bound and destroyed later, the second is null from the start.
    // Both must end in the same warning, hence the count of 2.
    button->onClick = {bind("Ping"), {nullptr, "Ping", ""}};
    receiver->object().destroy();
    // Running a frame puts the click after the destruction, even if that waits for the end of the
    // frame.
    world.frames(1);
    button->click();
    ASSERT_EQ(world.log.lines().size(), 2u);
    EXPECT_EQ(world.log.count("Button Canvas/Play: the binding of Ping has no target"), 2u);
}

TEST_F(ButtonTest, clickDoesNothingWhenNotInteractableDisabledOrHidden) {
    button->onClick = {bind("Ping")};
    // Each entry turns one condition off and on again. The last one works on the canvas, so the
    // button is hidden while its own active flag stays set.
    const std::vector<std::pair<std::function<void(bool)>, const char*>> blockers{
        {[&](bool on) { button->interactable = on; }, "not interactable"},
        {[&](bool on) { button->setEnabled(on); }, "disabled"},
        {[&](bool on) { button->object().setActive(on); }, "hidden"},
        {[&](bool on) { button->object().parent()->setActive(on); }, "panel hidden"}};
    for (const auto& [allow, what] : blockers) {
        allow(false);
        button->click();
        EXPECT_TRUE(receiver->calls.empty()) << what;
        // Undone before the next round, so each condition blocks on its own and the final click
        // finds none left.
        allow(true);
    }
    button->click();
    // One call and not five: clicks made while blocked are dropped, not saved up.
    EXPECT_EQ(receiver->calls.size(), 1u);
    EXPECT_TRUE(world.log.lines().empty());
}

} // namespace
