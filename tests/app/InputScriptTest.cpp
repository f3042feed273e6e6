/*
 * Feeds timed input scripts to the parser and checks what comes back: an error reason, where an
 * empty string means success, plus the commands and sections it built. The first tests take
 * accepted scripts and fix the fields, the order and the expansion of repeats. A table of bad
 * lines then runs through one parameterised test that expects an exact message for each row. The
 * last two tests cover a file that cannot be opened and the cap on commands, where one script
 * object is parsed into twice.
 */
#include "app/InputScript.h"

#include "support/CaseName.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>

using app::InputScript;
using app::ScriptCommand;
using Kind = ScriptCommand::Kind;

namespace {

TEST(InputScript, readsEveryCommandWithItsTimeLineAndArguments) {
    InputScript script;
    // A # starts a comment only where a word could start: those inside the call targets and inside
    // the quotes stay part of their words. The leading tab and the carriage return on the last
    // line must not end up in a word either.
    const char* text = "# a scripted player\n"
                       "\n"
                       "at 0 press Crouch   # duck at once\n"
                       "at 0.5 release Crouch\n"
                       "at 1 move 0.25 -1\n"
                       "at 1.5 look 3 -2.5\n"
                       "at 2 call House/Doors/Door3#Door.Open\n"
                       "at 2.5 call Menu#MenuManager.Sound \"on and #1\"\n"
                       "at 3 call Player#PlayerController.SetSensitivity 50\n"
                       "\tat 4 quit\r\n";
    ASSERT_EQ(script.parse(text, "play.txt").reason(), "");
    const auto& c = script.commands();
    // Asserted rather than expected, because the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0].kind, Kind::Press);
    EXPECT_EQ(c[0].button, "Crouch");
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, Kind::Release);
    EXPECT_EQ(c[1].at, 0.5);
    EXPECT_EQ(c[2].kind, Kind::Move);
    EXPECT_EQ(c[2].axes, engine::Vec2(0.25f, -1.0f));
    EXPECT_EQ(c[3].kind, Kind::Look);
    EXPECT_EQ(c[3].axes, engine::Vec2(3.0f, -2.5f));
    EXPECT_EQ(c[4].kind, Kind::Call);
    EXPECT_EQ(c[4].target->objectPath(), "House/Doors/Door3");
    EXPECT_EQ(c[4].target->type(), "Door");
    EXPECT_EQ(c[4].operation, "Open");
    // No argument at all tests false, which keeps it apart from the empty string that a pair of
    // quotes gives.
    EXPECT_FALSE(c[4].argument);
    EXPECT_EQ(c[5].argument, "on and #1");
    // The argument stays text even when it looks like a number.
    EXPECT_EQ(c[6].argument, "50");
    EXPECT_EQ(c[7].kind, Kind::Quit);
    EXPECT_EQ(c[7].line, 10);
}

TEST(InputScript, keepsCommandsInTimeOrderAndLinesOfOneTimeInFileOrder) {
    InputScript script;
    // Sorting by time must be stable. The file gives B, A1, C, A2; the two at 1 move ahead of the
    // two at 2, and each pair keeps its file order.
    const char* text = "at 2 press B\n"
                       "at 1 press A1\n"
                       "at 2 press C\n"
                       "at 1 press A2\n";
    ASSERT_EQ(script.parse(text, "s").reason(), "");
    std::string order;
    for (const ScriptCommand& command : script.commands())
        order += command.button + " ";
    EXPECT_EQ(order, "A1 A2 B C ");
}

TEST(InputScript, sectionsKeepTheirOwnTimeOrderAndRepeatsAreWrittenOut) {
    InputScript script;
    // Commands above the first "after" belong to section 0, whose scene is empty. The first "after
    // GamePlay" has no commands but still makes a section, so quit lands in section 3.
    const char* text = "at 5 press Late\n"
                       "after PunishmentLevel\n"
                       "at 2 every 0.5 times 3 press Crouch\n"
                       "at 0 release Crouch\n"
                       "after \"GamePlay\"\n"
                       "after GamePlay\n"
                       "at 0 quit\n";
    ASSERT_EQ(script.parse(text, "s").reason(), "");
    const auto& sections = script.sections();
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(sections[0].scene, "");
    EXPECT_EQ(sections[1].scene, "PunishmentLevel");
    EXPECT_EQ(sections[1].line, 2);
    EXPECT_EQ(sections[2].scene, "GamePlay");
    EXPECT_EQ(sections[3].line, 6);

    std::string order;
    for (const ScriptCommand& c : script.commands())
        order += fmt::format("{}@{}:{}/{} ", c.button, c.section, c.at, c.line);
    // Section comes before time, so Late at 5 stays ahead of Crouch at 0. The repeat gives 2, 2.5
    // and 3, each copy with the line it was written on. The last entry has no name because quit
    // has no button.
    EXPECT_EQ(order, "Late@0:5/1 Crouch@1:0/4 Crouch@1:2/3 Crouch@1:2.5/3 Crouch@1:3/3 @3:0/7 ");
}

TEST(InputScript, anEmptyQuotedArgumentIsAnEmptyString) {
    InputScript script;
    ASSERT_EQ(script.parse("at 1 call Hud#Text.SetText \"\"", "s").reason(), "");
    EXPECT_EQ(script.commands()[0].argument, "");
}

// One row of the table: the bad line, and the message expected for it without the file and line
// prefix. The name tells the cases apart in the test output.
struct Refusal {
    const char* name;
    const char* line;
    const char* reason;
};

class RefusedScript : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedScript, namesTheFileTheLineAndWhatIsWrong) {
    InputScript script;
    const std::string text = std::string("at 0 press A\nafter Level\n") + GetParam().line;
    EXPECT_EQ(script.parse(text, "play.txt").reason(),
              std::string("play.txt:3: ") + GetParam().reason);
    EXPECT_TRUE(script.commands().empty());
    // The section opened by "after Level" is gone as well; just the starting section remains.
    EXPECT_EQ(script.sections().size(), 1u);
}

// Some rows work in pairs: an unquoted #Door.Open is a comment and leaves the call without
// arguments, while the quoted one is a target with an empty path. In lastRepeatOutOfRange the
// start and the step are valid alone, but the third repeat falls at 1e308 + 2 * 1e308 = 3e308,
// beyond the largest double.
INSTANTIATE_TEST_SUITE_P(
    EachKindOfMistake, RefusedScript,
    ::testing::Values(
        Refusal{"noAt", "press A", "expected \"at SECONDS COMMAND\", got \"press\""},
        Refusal{"noCommand", "at 1", "missing arguments: at SECONDS COMMAND"},
        Refusal{"timeAsAWord", "at soon quit", "bad time \"soon\""},
        Refusal{"negativeTime", "at -1 quit", "bad time \"-1\""},
        Refusal{"timeOutOfRange", "at 1e999 quit", "bad time \"1e999\""},
        Refusal{"unknownCommand", "at 1 jump", "unknown command \"jump\""},
        Refusal{"pressWithoutButton", "at 1 press", "missing arguments: press BUTTON"},
        Refusal{"releaseOfTwoButtons", "at 1 release A B", "too many arguments: release BUTTON"},
        Refusal{"moveWithOneNumber", "at 1 move 1", "missing arguments: move X Y"},
        Refusal{"lookByAWord", "at 1 look 1 up", "bad number \"up\""},
        Refusal{"moveByNaN", "at 1 move nan 0", "bad number \"nan\""},
        Refusal{"quitWithAnArgument", "at 1 quit now", "too many arguments: quit"},
        Refusal{"callWithoutTarget", "at 1 call",
                "missing arguments: call PATH#Component.Operation [ARG]"},
        Refusal{"callWithoutComponent", "at 1 call Door.Open",
                "bad call target \"Door.Open\": expected PATH#Component.Operation"},
        Refusal{"callWithoutOperation", "at 1 call Door#Door",
                "bad call target \"Door#Door\": expected PATH#Component.Operation"},
        Refusal{"callWithACommentForTarget", "at 1 call #Door.Open",
                "missing arguments: call PATH#Component.Operation [ARG]"},
        Refusal{"callWithoutPath", "at 1 call \"#Door.Open\"",
                "bad call target \"#Door.Open\": expected PATH#Component.Operation"},
        Refusal{"callWithEmptyComponent", "at 1 call Door#.Open",
                "bad call target \"Door#.Open\": expected PATH#Component.Operation"},
        Refusal{"callWithEmptyOperation", "at 1 call Door#Door.",
                "bad call target \"Door#Door.\": expected PATH#Component.Operation"},
        Refusal{"callWithTwoArguments", "at 1 call Door#Door.Open 1 2",
                "call takes at most one argument"},
        Refusal{"unterminatedQuote", "at 1 call Hud#Text.SetText \"open", "unterminated quote"},
        Refusal{"textAfterAClosingQuote", "at 1 call Hud#Text.SetText \"a\"b",
                "text right after a closing quote"},
        Refusal{"afterWithoutScene", "after", "missing arguments: after SCENE"},
        Refusal{"afterWithTwoScenes", "after GamePlay now", "too many arguments: after SCENE"},
        Refusal{"everyWithoutCommand", "at 1 every 0.5 times 3",
                "missing arguments: at SECONDS every STEP times N COMMAND"},
        Refusal{"zeroStep", "at 1 every 0 times 3 quit", "bad step \"0\""},
        Refusal{"negativeStep", "at 1 every -1 times 3 quit", "bad step \"-1\""},
        Refusal{"stepAsAWord", "at 1 every often times 3 quit", "bad step \"often\""},
        Refusal{"twiceInsteadOfTimes", "at 1 every 1 twice 3 quit",
                "expected \"times N\" after the step, got \"twice\""},
        Refusal{"zeroCount", "at 1 every 1 times 0 quit", "bad count \"0\": expected 1 to 10000"},
        Refusal{"fractionalCount", "at 1 every 1 times 2.5 quit",
                "bad count \"2.5\": expected 1 to 10000"},
        Refusal{"countAboveTheLimit", "at 1 every 1 times 10001 quit",
                "bad count \"10001\": expected 1 to 10000"},
        Refusal{"lastRepeatOutOfRange", "at 1e308 every 1e308 times 3 quit",
                "the last repeat's time is out of range"},
        Refusal{"repeatedUnknownCommand", "at 1 every 1 times 2 jump", "unknown command \"jump\""},
        Refusal{"repeatedPressWithoutButton", "at 1 every 1 times 2 press",
                "missing arguments: press BUTTON"}),
    CaseName());

TEST(InputScript, anUnreadableFileIsRefusedWithItsName) {
    InputScript script;
    EXPECT_EQ(script.load("/nonexistent/play.txt").reason(), "cannot open /nonexistent/play.txt");
}

TEST(InputScript, holdsAHundredThousandCommandsAtMostRepeatsIncluded) {
    std::string text;
    // Ten lines of 10000 repeats make 100000 commands, exactly the limit, which is still accepted.
    for (int i = 0; i < 10; ++i)
        text += "at 0 every 0.001 times 10000 press Crouch\n";
    InputScript script;
    ASSERT_EQ(script.parse(text, "s").reason(), "");
    EXPECT_EQ(script.commands().size(), InputScript::kMaxCommands);
    EXPECT_EQ(script.parse(text + "\nat 1 quit\n", "s").reason(),
              "s:12: more than 100000 commands in all, repeats included");
    EXPECT_TRUE(script.commands().empty());
}

} // namespace
