/*
 * Opens web addresses through the desktop's xdg-open command and checks what reaches that command,
 * or what is logged when it cannot start. Each test works with its own PATH: one puts a small
 * shell script first that records its arguments in a file, the other leaves a folder without any
 * opener. Because the command runs on its own, the test waits for the recorded file before
 * comparing.
 */
#include "engine/platform/WebOpener.h"

#include "engine/log/Log.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// A folder holding a stand-in for the desktop's opener, put first on PATH
// for the test: it writes the arguments it got, one a line, then "end".
class DesktopOpener : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("sneakout-opener-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // getenv returns null when PATH is unset, and a string must not be built from null.
        if (const char* path = std::getenv("PATH")) oldPath = path;
    }
    // PATH belongs to the whole process, so it is put back for the tests that run after this one.
    void TearDown() override {
        ::setenv("PATH", oldPath.c_str(), 1);
        std::filesystem::remove_all(folder);
    }
    void installOpener() {
        const auto opener = folder / "xdg-open";
        // The script writes to args.tmp and renames it to args as its last act, so a reader that
        // sees args finds it complete. The temporary stream closes at the end of the statement,
        // before anything can run the script.
        std::ofstream(opener) << "#!/bin/sh\n"
                                 "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                              << (folder / "args.tmp").string() << "'\n"
                              << "echo end >> '" << (folder / "args.tmp").string() << "'\n"
                              << "mv '" << (folder / "args.tmp").string() << "' '"
                              << (folder / "args").string() << "'\n";
        // Without the execute permission the script could not be started from PATH.
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        ::setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);
    }
    // What the opener wrote, once it has.
    std::string argumentsSeen() const {
        const auto file = folder / "args";
        // Waits up to 500 * 10 ms = 5 s. If the file never appears, the result is an empty string
        // and the comparison fails instead of hanging.
        for (int tries = 0; tries < 500 && !std::filesystem::exists(file); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path folder;
    std::string oldPath;
};

TEST_F(DesktopOpener, handsTheAddressOverAsOneArgumentThatNoShellReads) {
    installOpener();
    // Spaces, a semicolon, quotes and two forms of command substitution: a shell would split or
    // run parts of this.
    const std::string address = "https://example.org/a b;touch pwned $(id) `id` 'q'";
    engine::DesktopWebOpener opener;
    EXPECT_EQ(opener.open(address).reason(), "");
    // One line and then end means one argument; an address split at its spaces would fill several
    // lines.
    EXPECT_EQ(argumentsSeen(), address + "\nend\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(DesktopOpener, aDesktopWithoutAnOpenerIsAWarningNamingIt) {
    ::setenv("PATH", folder.string().c_str(), 1);
    // Has to exist before the page is opened in order to catch the warning.
    engine::LogCapture log;
    engine::WebPages pages;
    pages.open("https://example.org/");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text, "Web page https://example.org/ not opened: xdg-open could not "
                                   "start: No such file or directory");
}

} // namespace
