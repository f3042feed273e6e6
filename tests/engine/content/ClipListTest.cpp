/*
 * Writes small JSON clip lists to the test's data folder, loads them into the world's audio system
 * and looks the clips up there. Loading gives back a reason, and an empty one means success. Good
 * lists add or update clips, while a refused list must give one line that starts with the file's
 * name and leave the audio system without its clips.
 */
#include "engine/content/ClipList.h"

#include "engine/audio/AudioSystem.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <fstream>
#include <gtest/gtest.h>

using engine::AudioClip;
using engine::AudioSystem;
using engine::ClipList;

namespace {

class ClipListFile : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& name, const std::string& text) {
        const auto file = world.dataDir() / name;
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // load() opens the file.
        std::ofstream(file) << text;
        return file;
    }
    AudioSystem& audio() { return world.engine().audio(); }
    std::string load(const std::filesystem::path& file) {
        return ClipList::load(file, audio()).reason();
    }

    TestWorld world;
};

TEST_F(ClipListFile, loadsClipLengthsAndALaterFileUpdatesTheSameClips) {
    EXPECT_EQ(load(write("clips.json", R"({"BG": 120.5, "CutSfx": 1})")), "");
    const AudioClip* music = audio().findClip("BG");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->name, "BG");
    EXPECT_FLOAT_EQ(music->length, 120.5f);
    EXPECT_FLOAT_EQ(audio().findClip("CutSfx")->length, 1.0f);
    EXPECT_EQ(audio().findClip("Door"), nullptr);

    EXPECT_EQ(load(write("more.json", R"({"BG": 90})")), "");
    // Compares addresses: the second load must change the clip in place, so the 120.5 read through
    // this pointer becomes 90.
    EXPECT_EQ(audio().findClip("BG"), music) << "sources holding the clip keep it";
    EXPECT_FLOAT_EQ(music->length, 90.0f);
}

struct RefusedCase {
    const char* name;
    const char* text;
    const char* reason;
    // Lets a failing case print its JSON text instead of the raw bytes of the struct.
    friend std::ostream& operator<<(std::ostream& out, const RefusedCase& c) {
        return out << c.text;
    }
};

class RefusedClipFile : public ClipListFile, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedClipFile, isRefusedWithOneLineNamingTheFileAndLoadsNothing) {
    const auto file = write("clips.json", GetParam().text);
    const std::string reason = load(file);
    const std::string expected = std::string("clips.json") + GetParam().reason;
    // Compares the start alone, because a parser's message may run on past the part given in the
    // case. A shorter reason simply fails to match.
    EXPECT_EQ(reason.substr(0, expected.size()), expected) << reason;
    EXPECT_EQ(reason.find('\n'), std::string::npos);
    // Several cases put a good "BG" before the bad entry, so this fails if clips are added before
    // the whole file has been checked.
    EXPECT_EQ(audio().findClip("BG"), nullptr) << "a refused file adds no clip";
}

// In missingColon the \n is a real line break, and the 3 that stands where a colon belongs is the
// ninth character of line two, hence 2:9. 1e400 is too large for a double and stops the parser,
// while 1e300 parses but exceeds a float's 3.4e38, so the length check refuses it.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, RefusedClipFile,
    ::testing::Values(
        RefusedCase{"missingColon", "{\"BG\": 12,\n \"Door\" 3}",
                    ":2:9: invalid JSON: syntax error while parsing object separator"},
        RefusedCase{"numberOverflow", R"({"BG": 1e400})",
                    ": invalid JSON: number overflow parsing '1e400'"},
        RefusedCase{"listOfLengths", "[12, 3]",
                    ": expected an object of clip names and their lengths in seconds"},
        RefusedCase{"lengthAsText", R"({"BG": 12, "Door": "two"})",
                    R"(: Door: expected a length in seconds, got "two")"},
        RefusedCase{"negativeLength", R"({"BG": 12, "Door": -1})",
                    ": Door: expected a length in seconds, got -1"},
        RefusedCase{"lengthAsBoolean", R"({"BG": 12, "Door": true})",
                    ": Door: expected a length in seconds, got true"},
        RefusedCase{"lengthBeyondFloatRange", R"({"BG": 1e300})",
                    ": BG: expected a length in seconds, got 1e+300"}),
    CaseName());

TEST_F(ClipListFile, missingFileIsRefused) {
    const auto file = world.dataDir() / "absent.json";
    EXPECT_EQ(load(file), "absent.json: cannot open " + file.string());
}

} // namespace
