/*
 * Reads the program's arguments and starts what they ask for: a game, headless or in a window, or
 * a subcommand that prints scenes, edits the settings stores or checks houses. The helpers declare
 * CLI11 options bound by reference to locals of CommandLine::run, so parsing writes straight into
 * RunOptions, SettingsArgs and HouseTool::Args, and those must stay in place until it is over. A
 * parsed subcommand then runs and returns its status. Otherwise the values that hang on several
 * options at once (window, sound, frame count, house) are settled in a fixed order before
 * HeadlessRunner takes the options over.
 */
#include "app/CommandLine.h"

#include "app/AllComponents.h"
#include "app/Desktop.h"
#include "app/ExitStatus.h"
#include "app/HeadlessRunner.h"
#include "app/SceneLister.h"
#include "app/SettingsTool.h"
#include "app/StrictParse.h"
#include "app/houses/HouseTool.h"
#include "engine/content/SceneCatalog.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/settings/Settings.h"
#include "game/houses/HousePlan.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <limits>

namespace app {

namespace {

// A raw string, so the escapes it describes print just as they are written here; an ordinary
// literal would turn \n and \t into the characters themselves.
constexpr const char* kSettingsFooter = R"(
Values print as the store holds them; a float prints in the shortest form that
reads back to the same float. `list` prints one key a line: in keys and strings,
a backslash and control characters print as \\, \n, \t, \r and \xNN.

Exit status: 0 when done; 1 for `get` of an absent key, for `set` and `reset`
while a game is playing on the store (its saves would undo the change; `list`
and `get` read it meanwhile), and for any command on a store that cannot be
opened, read or saved (damaged, locked, not a settings store: the store says
why on stderr and its file is left as it is); 2 for bad
arguments, a key that is empty or holds control characters, or a value that
does not read as its type (nothing is written).)";

// The limits and statuses told here are plain text, tied to no constant, so a change to one of
// them has to be carried into this text by hand. helpFooter puts the list of controls after it.
constexpr const char* kRunFooter = R"(
Input script (--input FILE, or - for standard input; at most 1 MiB), one
command a line, times in unscaled seconds since the run began (so a script can
resume a paused game); '#' starts a comment:
  at SECONDS call PATH#Component.Operation [ARG]   ARG as the operation takes
                                                   it; "quoted" to hold spaces
  at SECONDS press BUTTON | release BUTTON   Crouch, Interact, Pick, Throw,
                                             Shoot or Gun
  at SECONDS move X Y | look DX DY
  at SECONDS quit
  at SECONDS every STEP times N COMMAND   the command N times (1 to 10000),
                                          STEP seconds apart; a script holds
                                          100000 commands at most, repeats
                                          included
  after SCENE   the times below count from the first frame of SCENE's next
                start (after the section above began); they wait for it, and
                never run before the commands above
A command runs before the first frame whose time reaches SECONDS. A call whose
object, component or operation is missing then logs an error and the run goes
on; a malformed line refuses the whole script before anything runs.

Traces (--trace, repeatable) print after each traced frame:
  T <frame> <seconds> time {"timeScale": x}
  T <frame> <seconds> scene {"name": "..."}
  T <frame> <seconds> PATH#Component {fields...}   null while it is absent
  T <frame> <seconds> PATH#Transform {"active": b, "position": [...], "rotation": [...]}
PATH is looked up in the running scene, then among the objects kept across
scenes. Log lines print as "I text", "W text", "E text", all on stdout; with
--verbose the developers' debug lines print too, as "D text" on stderr. The
last line tells what happened:
  I run ended in SCENE after SECONDS s: N catches, N keys found, escaped
A catch counts once it has sent the boy to his punishment or ended the game.
With --trace-hash one more line follows, a hash of all printed before it:
  I trace hash 0123456789abcdef

The built-in player (--autoplay) plays from the scene it is given to the
game's end, with the buttons, the stick and the on-screen buttons a person
uses; its story prints as "I autoplay: ..." lines: found the store key,
caught (attempt 1), chore 0 done, escaped after 1 catch, and so on. It
keeps its distance from the mother, hides and waits her out as
--autoplay-skill says (0 heeds her not at all, 1 as well as it can).
With --autoplay-reads-hud it knows her only from what the HUD's stealth cues
tell a player. With --check-cues the run also holds the HUD's stealth cues against what the
mother does after every frame and says, before its last line:
  I stealth cues: 0 frames disagreed with the mother

Exit status: 0 for a run that ended, 2 for bad arguments, input scripts or
scene files, a --record file that cannot be written, a store another game
is playing on, or a --house-seed with no fair house in the 50 seeds from it
(one line on stderr, nothing runs), 3 for a run that ended but
could not save all it wrote to the store (one line on stderr naming the store
and the keys not saved), its screenshot or its recording (one line each, with
the reason); a window with no display, or a window or screenshot with no
OpenGL 3.3 context on the machine, exits 2 with one line before anything runs
(what the libraries say of it themselves shows with --verbose only); settings
commands exit 1 when the store cannot be read or saved (the store says why on
stderr), and `settings get` exits 1 for an absent key.

The window plays in real time until it is closed (or for --seconds or
--frames); while it has no focus the game holds still. F12 saves a screenshot
into the data folder's screenshots/ and logs its path. SIGHUP, SIGINT and
SIGTERM end any run as closing the window does, its closing save included (a
second one ends it at once); so does the X server going away.)";

// Filled by `settings get` and `settings set`, which share the key; `get` leaves the type and the
// value empty. The value stays text, as how it is read depends on the type beside it.
struct SettingsArgs {
    std::string key;
    std::string type;
    std::string value;
};

// CLI11 reads "0x10" as 16 and lets "nan" through every range: a number on
// this command line is written in plain decimals.
const CLI::Validator kDecimal(
    [](const std::string& text) {
        // To CLI11 an empty string from a validator means accepted, and any other string is the
        // error it reports.
        return StrictParse::toDouble(text) ? std::string()
                                           : fmt::format("expected a decimal number, got {}", text);
    },
    "DECIMAL");
const CLI::Validator kCount(
    [](const std::string& text) {
        // The test for empty text is needed, as all_of holds for an empty range. A sign, a point
        // or the x of "0x10" is no digit, so each refuses the text; how large the number may be is
        // left to the Range checks and the conversion.
        const bool digits =
            !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
        return digits ? std::string() : fmt::format("expected a whole number, got {}", text);
    },
    "COUNT");

// An empty folder would be the working folder for `settings` and no folder
// (a store in memory) for a run.
const CLI::Validator kFolder(
    [](const std::string& text) {
        // Only the empty path is refused: a folder that does not exist yet passes.
        return text.empty() ? std::string("expected a folder, got an empty path") : std::string();
    },
    "DIR");

// "1280x720": a frame's size in pixels, each side 16 to 8192.
bool parseSize(const std::string& text, int& width, int& height) {
    // The text splits at the first x, so "1280x720x2" leaves "720x2" as the height, which the
    // digit test then refuses.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const auto side = [](const std::string& digits, int& out) {
        // Four digits are enough for 8192, and the limit keeps std::stoi from throwing on a number
        // too long for an int.
        if (digits.empty() || digits.size() > 4 ||
            !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        // The number is stored before its range is checked, so a refused size can leave its mark:
        // "9000x720" puts 9000 into width. The caller has to drop both sides when parseSize
        // returns false.
        out = std::stoi(digits);
        return out >= 16 && out <= 8192;
    };
    // The height is not read when the width is refused.
    return side(text.substr(0, x), width) && side(text.substr(x + 1), height);
}

void addScreenshotOptions(CLI::App& app, RunOptions& run) {
    app.add_option("--screenshot", run.screenshot,
                   "Run headless and draw the last frame into this PNG, with no display "
                   "(with --window, the window's last frame)");
    // The function form lets one argument fill two fields. An error thrown in it comes out of
    // app.parse as a ParseError, so it ends in the same one-line refusal as a failed check. The
    // default string is for the help only: the size used without the option is what RunOptions
    // starts with.
    app.add_option_function<std::string>(
           "--size",
           [&run](const std::string& text) {
               if (!parseSize(text, run.width, run.height))
                   throw CLI::ValidationError(
                       "--size",
                       fmt::format("expected WIDTHxHEIGHT, 16 to 8192 each, got {}", text));
           },
           "The screenshot's size in pixels, and the window's")
        ->type_name("WxH")
        ->default_str("1280x720");
    app.add_flag("--debug-view", run.debugView,
                 "Draw the AI debug view over the screenshot: the mother's view cone, hearing "
                 "ring and path, trigger zones, door sides, the navigation mesh");
}

// Hands back the --frames and --seconds options so that run can ask whether each was given, which
// their values alone cannot tell. The seconds are kept outside RunOptions because they become a
// frame count, a window's time limit or both only after parsing.
void addRunOptions(CLI::App& app, RunOptions& run, double& seconds, CLI::Option*& frames,
                   CLI::Option*& secondsOption) {
    app.add_option("--scene", run.scene,
                   "The scene of the build to play after the first frame of the first one "
                   "(default: stay in the first)");
    // The upper end fits that of --frames: 1,000,000 seconds at the highest rate of 1000 frames a
    // second make 1,000,000,000 frames.
    secondsOption =
        app.add_option("--seconds", seconds,
                       "How long to run, in unscaled seconds (a window runs until it is closed)")
            ->check(kDecimal)
            ->check(CLI::Range(0.0, 1.0e6))
            ->capture_default_str();
    // Given together with --seconds this is refused; the default of 10 seconds does not count as
    // given.
    frames = app.add_option("--frames", run.frames, "How many frames to run, instead of --seconds")
                 ->check(kCount)
                 ->check(CLI::Range(std::int64_t{0}, std::int64_t{1'000'000'000}))
                 ->excludes(secondsOption);
    // The lower end of 1 keeps the frame length 1/FPS finite and at most one second; at 50 a frame
    // lasts 0.02 seconds.
    app.add_option("--fps", run.fps,
                   "Frames per unscaled second of a headless run; each frame is 1/FPS long")
        ->check(kDecimal)
        ->check(CLI::Range(1.0f, 1000.0f))
        ->capture_default_str();
    app.add_option("--data-dir", run.dataDir, "Folder of the settings store")
        ->check(kFolder)
        ->capture_default_str();
    app.add_option("--config-dir", run.configDir,
                   "Folder of the player's configuration: the options and rebound controls")
        ->check(kFolder)
        ->capture_default_str();
    app.add_option("--assets", run.assetsDir, "Assets folder (scenes/, audio/)")
        ->capture_default_str();
    // The pointer is kept for --autoplay below, which excludes it: a run is played by a script or
    // by the built-in player, not by both.
    auto* input =
        app.add_option("--input", run.inputFile,
                       "Input script to play (see below); - reads it from standard input");
    app.add_option("--house", run.house,
                   "Play this floor plan drawing (the format of assets/maps/house.txt) in place "
                   "of the shipped house");
    // The pointer is kept because the skill, HUD and cue options below need this flag; any of them
    // without --autoplay is refused while parsing.
    auto* autoplay =
        app.add_flag("--autoplay", run.autoplay,
                     "Played by the built-in player, to the game's end (an hour of play at most "
                     "without --seconds or --frames), its story in the log")
            ->excludes(input);
    app.add_option("--autoplay-skill", run.skill, "How careful the built-in player is, 0 to 1")
        ->check(kDecimal)
        ->check(CLI::Range(0.0f, 1.0f))
        ->needs(autoplay)
        ->capture_default_str();
    app.add_flag("--autoplay-reads-hud", run.readsHud,
                 "The built-in player knows the mother only from the HUD's stealth cues")
        ->needs(autoplay);
    app.add_flag("--check-cues", run.checkCues,
                 "Hold the HUD's stealth cues against what the mother does, each frame, and "
                 "end with the number of frames they disagreed")
        ->needs(autoplay);
    app.add_option("--seed", run.seed, "Seed of the run's random numbers")
        ->check(kCount)
        ->capture_default_str();
    // Each --trace takes exactly one value, so two traces are written `--trace time --trace
    // scene`; the values gather in run.traces. Without this limit an option holding a list would
    // also take the words that follow its first value.
    app.add_option("--trace", run.traces,
                   "Print time, scene, PATH#Component or PATH#Transform after frames")
        ->allow_extra_args(false);
    app.add_option_function<std::string>(
           "--audio",
           [&run](const std::string& text) {
               using Audio = RunOptions::Audio;
               // After this test the text is one of the two names, so the choice below can treat
               // whatever is not "openal" as silent. The field alone does not show whether the
               // option was given, so run counts "--audio" before it picks a window's default.
               if (text != "openal" && text != "silent")
                   throw CLI::ValidationError(
                       "--audio", fmt::format("expected openal or silent, got {}", text));
               run.audio = text == "openal" ? Audio::OpenAl : Audio::Silent;
           },
           "Sound output: openal plays it (a window's default), silent keeps time only (the "
           "default headless)")
        ->type_name("openal|silent");
    // Starts at 1, as a step of 0 would name no frame; at 1 every frame is traced.
    app.add_option("--trace-every", run.traceEvery, "Trace every Nth frame only")
        ->check(kCount)
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->capture_default_str();
    app.add_flag("--trace-hash", run.traceHash,
                 "End with a line holding a hash of everything printed before it");
    app.add_flag("--verbose", run.verbose,
                 "Also print the developers' debug lines, on stderr as \"D text\"");
}

// The subcommands take --assets and --data-dir from the main options, given
// before or after them.
CLI::App* addSceneCommand(CLI::App& app, std::string& scene) {
    auto* command = app.add_subcommand(
        "scene", "Print a scene file of --assets: its objects as PATH and their components as "
                 "PATH#Component, in file order");
    command->add_option("NAME", scene, "A scene of the build")->required();
    // Sends options this command does not know up to the main ones; without it `scene NAME
    // --assets DIR` would be refused for an unknown argument.
    command->fallthrough();
    return command;
}

CLI::App* addScenesCommand(CLI::App& app) {
    // Has no arguments of its own, so whether it was parsed is all that run needs from it.
    auto* command =
        app.add_subcommand("scenes", "Print the scenes of the build in --assets, in build order");
    command->fallthrough();
    return command;
}

CLI::App* addSettingsCommand(CLI::App& app, SettingsArgs& args) {
    auto* settings =
        app.add_subcommand("settings", "Read or edit the settings store of --data-dir, and the "
                                       "options and controls of --config-dir");
    // Set before the nested commands are added, because CLI11 copies this setting into a
    // subcommand when it is created. That is how `settings get KEY --data-dir DIR` reaches the
    // main option from two levels down.
    settings->fallthrough();
    // Exactly one nested command has to follow. runSettings counts on it: once list, get and set
    // are ruled out, only reset is left.
    settings->require_subcommand(1);
    settings->footer(kSettingsFooter);
    settings->add_subcommand("list", "Print every key as KEY TYPE VALUE, sorted by key");
    auto* get = settings->add_subcommand("get", "Print a key's value; exit 1 when it is absent");
    get->add_option("KEY", args.key)->required();
    auto* set = settings->add_subcommand("set", "Store a value and save");
    set->add_option("KEY", args.key)->required();
    // Any other type is refused while parsing, so SettingsTool::set gets one of these three words.
    // Whether the value reads as that type is not checked here.
    set->add_option("TYPE", args.type)
        ->required()
        ->check(CLI::IsMember({"int", "float", "string"}));
    set->add_option("VALUE", args.value)->required();
    settings->add_subcommand("reset",
                             "Delete every key of the progress and save (the options stay)");
    return settings;
}

// The options of a command that plays a house's batch of games.
void addGamesOptions(CLI::App& command, HouseTool::Args& args) {
    // Shared by check, pick and prove. All three bind to the same Args, which is no clash, as only
    // one of them can be parsed in a run.
    command.add_option("--games", args.games, "Autoplayed games at each skill (0: none)")
        ->check(kCount)
        ->check(CLI::Range(0, 10000))
        ->capture_default_str();
    // No default is captured for the help, as it depends on the machine; the description tells it
    // instead.
    command.add_option("--jobs", args.jobs, "Games played at once (default: the machine's cores)")
        ->check(kCount)
        ->check(CLI::Range(1, 256));
}

// A seed of a generated house, as "HouseSeed" holds it.
CLI::Option* addSeedOption(CLI::App& command, const std::string& name, std::uint32_t& seed,
                           const std::string& description) {
    // The name decides the kind: "SEED" without dashes is a positional argument, "--from" an
    // option. The CLI::Option comes back so that a caller can make it required. Zero is outside
    // the range, which leaves it free to mean that no seed was asked for.
    return command.add_option(name, seed, description)
        ->check(kCount)
        ->check(CLI::Range(std::uint32_t{1}, std::uint32_t{2147483647}))
        ->capture_default_str();
}

void addTriesOption(CLI::App& command, HouseTool::Args& args) {
    // Bounds the search of pick and prove, which could otherwise go through seed after seed
    // without finding enough fair houses.
    command.add_option("--tries", args.tries, "Seeds tried at most before giving up")
        ->check(kCount)
        ->check(CLI::Range(1, 100000))
        ->capture_default_str();
}

CLI::App* addHouseCommand(CLI::App& app, HouseTool::Args& args) {
    auto* house = app.add_subcommand(
        "house", "Check a floor plan drawing of the house (the format of assets/maps/house.txt), "
                 "or the houses drawn from seeds");
    house->fallthrough();
    // runHouse relies on exactly one nested command being there: what is none of check, pick and
    // prove it takes for draw.
    house->require_subcommand(1);
    auto* check = house->add_subcommand(
        "check", "Print whether a drawing makes a fair house, and its figures: what can be walked "
                 "to from the spawn, the boy idle at the spawn, autoplayed games; exit 0 when "
                 "fair, 1 when not, 2 for a file that cannot be read");
    check->add_option("FILE", args.file, "The drawing")->required();
    addGamesOptions(*check, args);
    check->add_option("--picture", args.picture,
                      "Draw the plan from above into this PNG: walls, doors, furniture, marks, "
                      "where the mother walked and where the boy was caught");
    auto* draw = house->add_subcommand("draw", "Print the drawing of the house of a seed");
    addSeedOption(*draw, "SEED", args.seed, "The house's seed")->required();
    auto* pick = house->add_subcommand(
        "pick", "Print the first seed from SEED whose house is fair, each seed tried on stderr; "
                "exit 1 when none is within --tries");
    addSeedOption(*pick, "SEED", args.seed, "The first seed tried")->required();
    addTriesOption(*pick, args);
    addGamesOptions(*pick, args);
    auto* prove = house->add_subcommand(
        "prove", "Write a JSON list of the first COUNT seeds whose houses are fair");
    prove->add_option("COUNT", args.count, "How many seeds")
        ->required()
        ->check(kCount)
        ->check(CLI::Range(1, 10000));
    // Optional, unlike the SEED of draw and pick: left out, the search starts from the seed that
    // HouseTool::Args begins with.
    addSeedOption(*prove, "--from", args.seed, "The first seed tried");
    prove->add_option("--out", args.out, "The list's file")->required();
    addTriesOption(*prove, args);
    addGamesOptions(*prove, args);
    return house;
}

// The names tested here have to match those in addHouseCommand; a command added there without a
// branch here would print a drawing.
int runHouse(const CLI::App& house, const HouseTool::Args& args, const RunOptions& run) {
    HouseTool tool(run.assetsDir, stdout, stderr, game::HousePlan::generate);
    if (house.got_subcommand("check")) return tool.check(args);
    if (house.got_subcommand("pick")) return tool.pick(args);
    if (house.got_subcommand("prove")) return tool.prove(args);
    // Only draw is left here. It needs nothing from the tool, just the generator that the tool was
    // given as well.
    const std::string drawing = game::HousePlan::generate(args.seed);
    // The drawing is passed as an argument and not as the format, so braces in it would print as
    // they are. A line break is added only where the drawing lacks one at its end.
    fmt::print("{}{}", drawing, drawing.ends_with('\n') ? "" : "\n");
    return kExitOk;
}

// The tool gets both folders, as the progress and the options are separate stores. Its status
// becomes the program's.
int runSettings(const CLI::App& settings, const SettingsArgs& args, const RunOptions& run) {
    SettingsTool tool(run.dataDir, run.configDir, stdout, stderr);
    if (settings.got_subcommand("list")) return tool.list();
    if (settings.got_subcommand("get")) return tool.get(args.key);
    if (settings.got_subcommand("set")) return tool.set(args.key, args.type, args.value);
    return tool.reset();
}

// Far longer than a whole game takes, however it is played.
constexpr double kLongestAutoplay = 3600.0;

// The configuration folder the arguments name, before they are parsed: the
// help lists the keys in force there.
std::filesystem::path configDirOf(int argc, char** argv) {
    // Goes over the raw arguments, as the help may be asked for before parsing has filled
    // RunOptions. Both spellings count, `--config-dir DIR` and `--config-dir=DIR`, and the first
    // one found wins.
    constexpr std::string_view kOption = "--config-dir";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == kOption && i + 1 < argc) return argv[i + 1];
        // The length test comes before the index, so a bare `--config-dir` at the very end is not
        // read past its last character and falls to the default folder. For `--config-dir=/tmp/a`
        // the name is 12 characters long, character 12 is the '=' and the folder starts at 13.
        if (argument.starts_with(kOption) && argument.size() > kOption.size() &&
            argument[kOption.size()] == '=')
            return std::filesystem::path(argument.substr(kOption.size() + 1));
    }
    return engine::Settings::defaultConfigFolder();
}

// The footer of --help: the controls, the player's rebindings over them, come
// from the window's library, which only asking for help loads.
std::string helpFooter(int argc, char** argv) {
    std::string why;
    // A null result means the library did not load, with the reason in `why`. The help still
    // prints in full, with that reason where the controls would stand.
    Desktop* desktop = Desktop::load(why);
    std::string controls = desktop ? desktop->controls(configDirOf(argc, argv))
                                   : "The controls are not listed: " + why;
    // CLI11 ends a footer made by a function with a line break of its own.
    if (controls.ends_with('\n')) controls.pop_back();
    return std::string(kRunFooter) + "\n\n" + controls;
}

// Prints the one line on stderr and returns the status, so a caller writes `return refuse(...)`
// and nothing after it runs.
int refuse(std::string_view reason) {
    fmt::print(stderr, "sneakout: {}\n", reason);
    return kExitRefused;
}

// Both stores are a settings.db: in one folder they would be one file, and
// resetting the progress would take the options with it.
bool oneFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    // One error code serves both calls through the lambda's reference, so it has to be looked at
    // after each of them.
    std::error_code failed;
    // "data/" and "data" are one folder; the trailing slash is no name.
    const auto resolved = [&failed](const std::filesystem::path& folder) {
        // weakly_canonical follows links and dots in the part of the path that exists and tidies
        // the rest by its text, so a folder not made yet can be compared too. With /tmp a real
        // folder, "/tmp/a/../b/" becomes "/tmp/b/", which has no file name, and its parent path
        // "/tmp/b" is what gets compared.
        const std::filesystem::path path = std::filesystem::weakly_canonical(folder, failed);
        return path.has_filename() ? path : path.parent_path();
    };
    const std::filesystem::path first = resolved(a);
    // Tested before the second call, which clears the code when it succeeds. A path that cannot be
    // resolved counts as a different folder, so the run goes on.
    if (failed) return false;
    const std::filesystem::path second = resolved(b);
    return !failed && first == second;
}

} // namespace

// Returns the exit status of the process. The buffering is set first, as setvbuf has to come
// before any other use of the stream. argv has to stay valid throughout, since the help's footer
// reads it a second time.
int CommandLine::run(int argc, char** argv) {
    // Log lines and traces share stdout; whoever reads it sees them as they come.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    CLI::App app("A stealth game in a family house: find two keys and get out.", "sneakout");
    // The version is joined to the name as adjacent string literals, so SNEAKOUT_VERSION has to be
    // defined as a quoted string.
    app.set_version_flag("--version", "sneakout " SNEAKOUT_VERSION);
    bool headless = false;
    // The pointer is kept so that --window, --record and --dev-tools can exclude it: each of them
    // together with --headless is refused while parsing.
    auto* headlessFlag =
        app.add_flag("--headless", headless, "Run without a window, log and traces on stdout");
    RunOptions run;
    app.add_flag("--window", run.window,
                 "Play in the window even with --screenshot (the window is the default)")
        ->excludes(headlessFlag);
    app.add_option("--record", run.record,
                   "Write the window's input into this input script; its frames step at "
                   "--fps, so the script replays headless to the same run")
        ->excludes(headlessFlag);
    app.add_flag("--dev-tools", run.devTools,
                 "In the window, F4 opens the live inspector, which edits any field and stored "
                 "key while the game plays")
        ->excludes(headlessFlag);
    // The folders are set before the options are declared, because capture_default_str copies the
    // value a field holds at that moment into the help.
    run.dataDir = engine::Settings::defaultFolder();
    run.configDir = engine::Settings::defaultConfigFolder();
    run.assetsDir = engine::SceneCatalog::defaultAssetsDir();
    // What a headless run lasts with neither --seconds nor --frames nor --autoplay: at --fps 60
    // that makes 600 frames.
    double seconds = 10.0;
    CLI::Option* frames = nullptr;
    CLI::Option* secondsOption = nullptr;
    addRunOptions(app, run, seconds, frames, secondsOption);
    addScreenshotOptions(app, run);
    // Zero stands for no seed asked for; the range check below keeps it from being typed in.
    std::uint32_t houseSeed = 0;
    app.add_option("--house-seed", houseSeed,
                   "Play the house drawn from this seed, 1 to 2147483647, kept in the store for "
                   "the runs after (the menu's Play and New house choose again); a seed not "
                   "in assets/houses/proven.json is checked first, and one whose house is not "
                   "fair gives way to the next fair seed")
        ->check(kCount)
        ->check(CLI::Range(1u, 2147483647u))
        ->excludes(app.get_option("--house"));
    std::string listed;
    CLI::App* scene = addSceneCommand(app, listed);
    CLI::App* scenes = addScenesCommand(app);
    SettingsArgs settingsArgs;
    CLI::App* settings = addSettingsCommand(app, settingsArgs);
    HouseTool::Args houseArgs;
    CLI::App* house = addHouseCommand(app, houseArgs);
    // No subcommand means the game is played, and more than one is refused, so at most one of the
    // parsed() tests below holds.
    app.require_subcommand(0, 1);
    // A function and not a finished text, so the controls are looked up only when CLI11 builds the
    // help.
    app.footer([argc, argv] { return helpFooter(argc, argv); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help and --version as parse errors too, with the code for success;
        // app.exit prints their text and returns 0. Real errors go through refuse, so CLI11's own
        // error codes do not become the exit status.
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(e);
        return refuse(fmt::format("{} (see --help)", e.what()));
    }

    // Checked ahead of the subcommands, so `settings reset` cannot run on a folder found to be
    // shared either.
    if (oneFolder(run.dataDir, run.configDir))
        return refuse(fmt::format("--data-dir and --config-dir are one folder, {}: the progress "
                                  "and the options each keep a store of their own",
                                  run.dataDir.string()));
    // Has to come before any scene file is read, by a subcommand or by the game, as a scene names
    // its components by their registered types.
    registerAllComponents();
    engine::NavMeshCache::readFrom(engine::NavMeshCache::defaultFolder());
    // A subcommand returns from one of these four lines, so the checks and derived values further
    // down concern the game only.
    if (scene->parsed()) return SceneLister::run(listed, run.assetsDir, stdout, stderr);
    if (scenes->parsed()) return SceneLister::listBuild(run.assetsDir, stdout, stderr);
    if (settings->parsed()) return runSettings(*settings, settingsArgs, run);
    if (house->parsed()) return runHouse(*house, houseArgs, run);
    // A screenshot alone is drawn with no display, as scripts that make them expect.
    run.window = run.window || (!headless && run.screenshot.empty());
    if (!run.record.empty() && !run.inputFile.empty())
        return refuse("--record writes down a player's input, not a script's: leave out --input");
    // run.window is final by now. With --headless already excluded by --record, the case left is
    // `--record FILE --screenshot PNG` without --window, which would draw without a window and so
    // have no player's input to write down.
    if (!run.record.empty() && !run.window)
        return refuse("--record needs the window (leave out --screenshot, or add --window)");
    // A window plays its sound; headless runs and screenshots keep silent time.
    if (run.window && app.count("--audio") == 0) run.audio = RunOptions::Audio::OpenAl;
    // Has to come before the frames are counted: 3600 seconds at --fps 60 make 216,000 frames.
    // Only the local value changes, so windowSeconds below still holds just a limit that was typed
    // in.
    if (run.autoplay && !frames->count() && !secondsOption->count()) seconds = kLongestAutoplay;
    run.framesGiven = frames->count() > 0;
    if (secondsOption->count()) run.windowSeconds = seconds;
    // Rounds to the nearest frame: 2.5 seconds at 30 frames a second are 75, and 0.01 seconds at
    // 60 are 0.6, so one frame. A count given with --frames is left alone.
    if (!run.framesGiven) run.frames = std::llround(seconds * run.fps);
    // The house the run plays, settled before anything runs on the first seed
    // from the one asked for whose house is fair (0: the one the store holds).
    if (houseSeed != 0) {
        // Only the seed is set; the number of tries and games keep the defaults of
        // HouseTool::Args. settle writes the seed it ends on into run.houseSeed, which can be a
        // later one than asked for, and any status but kExitOk ends the program before the game
        // starts.
        HouseTool::Args asked;
        asked.seed = houseSeed;
        HouseTool tool(run.assetsDir, stdout, stderr, game::HousePlan::generate);
        if (const int status = tool.settle(asked, run.houseSeed); status != kExitOk) return status;
    }
    // The options are moved into the runner, so nothing may read `run` after this.
    return HeadlessRunner(std::move(run), stdout, stderr).run();
}

} // namespace app
