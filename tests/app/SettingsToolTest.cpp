/*
 * Drives the `settings` command from outside: each call starts the real binary on the fixture's
 * temporary folder, so a value can pass from one call to the next only through the store on disk.
 * The tests judge a run by its exit status, its standard output and its standard error. Status 0
 * means done, 1 an absent key or a damaged store, and 2 a refused key, type or value.
 */
#include "Sneakout.h"
#include "TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// `sneakout settings ...` on a data folder of its own, one process a command.
class SettingsCommand : public ::testing::Test {
protected:
    // Takes the arguments by value to wrap them: {"get", "coins"} becomes settings get coins
    // --data-dir followed by the folder.
    Sneakout settings(std::vector<std::string> args) const {
        args.insert(args.begin(), "settings");
        args.insert(args.end(), {"--data-dir", data.path().string()});
        return Sneakout::run(args);
    }
    // Reads in binary mode so that the comparison is byte for byte; a store that does not exist
    // gives an empty string.
    std::string storeBytes() const {
        std::ifstream in(data.path() / "settings.db", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    TempFolder data;
};

TEST_F(SettingsCommand, valuesSetInOneProcessReadBackInAnotherExactly) {
    // 0.1 has no exact binary form, so it prints as 0.1 again only if the output uses the shortest
    // digits that still identify the float.
    ASSERT_EQ(settings({"set", "volume", "float", "0.1"}).status, 0);
    // The lowest 32-bit int, whose magnitude does not fit in a positive int.
    ASSERT_EQ(settings({"set", "coins", "int", "-2147483648"}).status, 0);
    ASSERT_EQ(settings({"set", "skin", "string", "red cap # 2"}).status, 0);
    ASSERT_EQ(settings({"set", "attempt", "int", "1"}).status, 0);
    // The second set replaces the first, so the listing below holds one attempt entry, with the
    // value 2.
    ASSERT_EQ(settings({"set", "attempt", "int", "2"}).status, 0);

    EXPECT_EQ(settings({"get", "volume"}).out, "0.1\n");
    EXPECT_EQ(settings({"get", "coins"}).out, "-2147483648\n");
    EXPECT_EQ(settings({"get", "skin"}).out, "red cap # 2\n");
    const Sneakout list = settings({"list"});
    EXPECT_EQ(list.status, 0);
    // Entries come sorted by key, not in the order they were set, which was volume, coins, skin,
    // attempt.
    EXPECT_EQ(list.out, "attempt int 2\n"
                        "coins int -2147483648\n"
                        "skin string red cap # 2\n"
                        "volume float 0.1\n");
}

TEST_F(SettingsCommand, anAbsentKeyPrintsNothingAndExitsOneWithoutCreatingAStore) {
    const Sneakout result = settings({"get", "volume"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(settings({"list"}).out, "");
    EXPECT_FALSE(std::filesystem::exists(data.path() / "settings.db"));
}

TEST_F(SettingsCommand, aValueThatDoesNotReadAsItsTypeIsRefusedAndNothingIsWritten) {
    ASSERT_EQ(settings({"set", "coins", "int", "5"}).status, 0);
    // 2147483648 is one more than the largest int, and 1e999 is beyond the range of a float. The
    // last pair fails by its type, as bool is not accepted.
    for (const auto& [type, value] :
         {std::pair{"int", "1.5"}, std::pair{"int", "2147483648"}, std::pair{"int", ""},
          std::pair{"float", "abc"}, std::pair{"float", "1e999"}, std::pair{"float", "nan"},
          std::pair{"bool", "true"}}) {
        const Sneakout result = settings({"set", "coins", type, value});
        EXPECT_EQ(result.status, 2) << type << " " << value;
        // rfind with position 0 can match only at the start, so this is a test for the prefix.
        EXPECT_EQ(result.err.rfind("sneakout: ", 0), 0u) << result.err;
    }
    EXPECT_EQ(settings({"list"}).out, "coins int 5\n");
}

TEST_F(SettingsCommand, aKeyThatIsEmptyOrHoldsAControlCharacterIsRefused) {
    for (const char* key : {"", "coins\nskin", "tab\there", "bell\a"}) {
        const Sneakout result = settings({"set", key, "int", "1"});
        EXPECT_EQ(result.status, 2) << key;
        EXPECT_EQ(result.err.rfind("sneakout: settings set \"", 0), 0u) << result.err;
        // The only newline may be the one that ends the message, so a newline within the key must
        // not be printed raw.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    }
    EXPECT_FALSE(std::filesystem::exists(data.path() / "settings.db"));
}

TEST_F(SettingsCommand, aListingIsOneEntryALineWhateverAStringHolds) {
    // Printed raw, this value would add a line that looks like an int entry named forged.
    ASSERT_EQ(settings({"set", "note", "string", "x\nforged int 5"}).status, 0);
    // The value holds a backslash followed by the letter n, then a tab and the byte 1. The listing
    // doubles the backslash, so these two characters stay distinct from an escaped newline.
    ASSERT_EQ(settings({"set", "path", "string", "C:\\n\t\x01"}).status, 0);
    EXPECT_EQ(settings({"list"}).out, "note string x\\nforged int 5\n"
                                      "path string C:\\\\n\\t\\x01\n");
    EXPECT_EQ(settings({"get", "note"}).out, "x\nforged int 5\n") << "get prints the bare value";
}

TEST_F(SettingsCommand, resetDeletesEveryKey) {
    ASSERT_EQ(settings({"set", "coins", "int", "5"}).status, 0);
    ASSERT_EQ(settings({"set", "skin", "string", "red"}).status, 0);
    EXPECT_EQ(settings({"reset"}).status, 0);
    EXPECT_EQ(settings({"list"}).out, "");
    EXPECT_EQ(settings({"get", "coins"}).status, 1);
}

TEST_F(SettingsCommand, aDamagedStoreIsReportedFailsEveryCommandAndIsLeftAsItIs) {
    data.write("settings.db", "not a settings store");
    // Even reset has to fail here: it must not clear a file that it cannot read as a store.
    for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
             {"list"}, {"get", "coins"}, {"set", "coins", "int", "1"}, {"reset"}}) {
        const Sneakout result = settings(command);
        EXPECT_EQ(result.status, 1) << command[0];
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find((data.path() / "settings.db").string()), std::string::npos)
            << result.err;
    }
    EXPECT_EQ(storeBytes(), "not a settings store");
}

TEST_F(SettingsCommand, theDataFolderMayBeGivenBeforeTheCommand) {
    ASSERT_EQ(
        Sneakout::run({"--data-dir", data.path().string(), "settings", "set", "coins", "int", "3"})
            .status,
        0);
    // Here the option stands between settings and get; reading back the 3 shows that both
    // positions lead to the same folder.
    EXPECT_EQ(Sneakout::run({"settings", "--data-dir", data.path().string(), "get", "coins"}).out,
              "3\n");
}

} // namespace
