/*
 * Runs the game on copies of the shipped assets in which one path is spoiled, and checks that it
 * refuses before writing anything. Each row of the table names the path to spoil, how to spoil it,
 * the extra arguments and the exact error. The test copies the assets, spoils the path and only
 * then builds the arguments, because spoiling the folder itself can change the name it goes by.
 * The same "@" replacement serves arguments and errors, so both name the folder alike.
 */
#include "Sneakout.h"
#include "TempFolder.h"
#include "engine/content/SceneCatalog.h"
#include "support/CaseName.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Paths the filesystem cannot resolve and files that are no regular files,
// handed to the game from outside: each is refused at the start with one line.

namespace {

enum class Made { Loop, Pipe, LongName };

struct Unreadable {
    const char* name;
    // Under a copy of the shipped assets, "" for the copy itself, made into `made`.
    const char* path;
    Made made;
    // "@" stands for the assets folder as --assets names it.
    std::vector<std::string> args;
    // The whole of the error output but for its closing newline, with "@" replaced as in `args`.
    std::string error;
};

std::string withAssets(std::string text, const std::string& assets) {
    // Only the first "@" is replaced, which is enough while a text names the assets folder once. A
    // text without one, such as "--headless", comes back unchanged.
    if (const std::size_t at = text.find('@'); at != std::string::npos) text.replace(at, 1, assets);
    return text;
}

// A symlink to itself, a pipe, or for the folder itself a name longer than a file name may be.
std::filesystem::path make(const std::filesystem::path& path, Made made) {
    // Nothing is created here: the folder stays and the result is a child of it with a 300
    // character name. Common filesystems allow 255 bytes, so looking it up fails for its length
    // rather than as a missing file.
    if (made == Made::LongName) return path / std::string(300, 'a');
    // symlink and mkfifo both fail on a path that exists, so the shipped file or folder has to go
    // first. A path that does not exist yet is no error here.
    std::filesystem::remove_all(path);
    // The link holds just its own file name, which is resolved from the folder the link lies in,
    // so it leads back to itself wherever the temporary folder is.
    if (made == Made::Loop)
        EXPECT_EQ(::symlink(path.filename().c_str(), path.c_str()), 0);
    else
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path;
}

class UnreadablePath : public ::testing::TestWithParam<Unreadable> {};

TEST_P(UnreadablePath, isRefusedWithOneLineBeforeTheStoreOpens) {
    TempFolder folder;
    std::filesystem::path assets = folder.path() / "assets";
    std::filesystem::copy(engine::SceneCatalog::defaultAssetsDir(), assets,
                          std::filesystem::copy_options::recursive);
    // An empty path spoils the copy itself, and `assets` takes the result: the same path for a
    // loop, a longer one for a long name. Arguments built before this would name the wrong folder.
    if (*GetParam().path)
        make(assets / GetParam().path, GetParam().made);
    else
        assets = make(assets, GetParam().made);
    std::vector<std::string> args{
        "--scene",  "GamePlay",      "--frames",   "1",
        "--assets", assets.string(), "--data-dir", (folder.path() / "data").string()};
    for (const std::string& arg : GetParam().args)
        args.push_back(withAssets(arg, assets.string()));
    const Sneakout result = Sneakout::run(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    // Compared whole, so a second line or a missing newline fails as well as a wrong message.
    EXPECT_EQ(result.err, withAssets(GetParam().error, assets.string()) + "\n");
    // The test only names this folder and never makes it, so finding it would mean the run had got
    // as far as its store.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data")) << "the store was touched";
}

const std::string kLoop = "Too many levels of symbolic links";

// A plain open of a pipe waits for its other end, so in the pipe rows a game that opened the path
// before looking at its type would hang instead of printing the line.
INSTANTIATE_TEST_SUITE_P(
    LoopsPipesAndLongNames, UnreadablePath,
    ::testing::Values(
        Unreadable{"assets folder in a loop",
                   "",
                   Made::Loop,
                   {"--headless"},
                   "clips.json: cannot open @/audio/clips.json: " + kLoop},
        Unreadable{"assets folder name too long",
                   "",
                   Made::LongName,
                   {"--headless"},
                   "clips.json: cannot open @/audio/clips.json: File name too long"},
        Unreadable{"scene of the build in a loop",
                   "scenes/PunishmentLevel.json",
                   Made::Loop,
                   {"--headless"},
                   "build.json: \"PunishmentLevel\": cannot open @/scenes/PunishmentLevel.json: " +
                       kLoop},
        Unreadable{"map in a loop",
                   "maps/house.txt",
                   Made::Loop,
                   {"--headless"},
                   "GamePlay.json: floorPlan: house.txt: cannot open @/maps/house.txt: " + kLoop},
        Unreadable{"screenshot into a pipe",
                   "shot.png",
                   Made::Pipe,
                   {"--screenshot", "@/shot.png"},
                   "sneakout: cannot write @/shot.png: not a regular file"},
        Unreadable{"recording into a pipe",
                   "play.txt",
                   Made::Pipe,
                   {"--record", "@/play.txt"},
                   "sneakout: cannot write @/play.txt: not a regular file"},
        Unreadable{"material texture a pipe",
                   "textures/picture.png",
                   Made::Pipe,
                   {"--screenshot", "@/shot.png"},
                   "sneakout: materials.json: TVPicture: texture: picture.png: cannot be read as "
                   "a picture: cannot read @/textures/picture.png: not a regular file"},
        Unreadable{"HUD sprite a pipe",
                   "ui/bar.png",
                   Made::Pipe,
                   {"--screenshot", "@/shot.png"},
                   "sneakout: sprites.json: bar: cannot read @/ui/bar.png: not a regular file"}),
    CaseName());

} // namespace
