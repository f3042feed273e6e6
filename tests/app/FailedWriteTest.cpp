#include "app/Sneakout.h"
#include "app/TempFolder.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// A write that fails is one line and a status, never a success, nor the
// end of the process by the file-size limit's signal.
struct FailedWrite {
    const char* name;
    std::string commands;
    int status;
    std::string line;
};

void PrintTo(const FailedWrite& write, std::ostream* out) {
    *out << write.name;
}

class FailedWrites : public ::testing::TestWithParam<FailedWrite> {};

TEST_P(FailedWrites, endWithTheirLineAndStatus) {
    TempFolder folder;
    const Sneakout result = Sneakout::shell(GetParam().commands, folder.path(),
                                            {std::string("SNEAKOUT=") + SNEAKOUT_BINARY});
    EXPECT_EQ(result.status, GetParam().status) << result.err << result.out;
    EXPECT_NE(result.err.find(GetParam().line + "\n"), std::string::npos) << result.err;
}

// The limit counts blocks of 512 bytes: 8 hold an empty store, not the picture; 1 holds neither.
INSTANTIATE_TEST_SUITE_P(
    Runs, FailedWrites,
    ::testing::Values(
        FailedWrite{"a screenshot past the file size limit",
                    "ulimit -f 8\n\"$SNEAKOUT\" --frames 2 --data-dir data --screenshot shot.png\n",
                    3, "sneakout: cannot write the screenshot shot.png: File too large"},
        FailedWrite{"a store past the file size limit",
                    "echo 'at 0 call Persistent/Purse#GameDataManager.AddCoins 5' > coins.txt\n"
                    "ulimit -f 1\n"
                    "\"$SNEAKOUT\" --headless --frames 2 --data-dir data --input coins.txt\n",
                    3, "sneakout: data/settings.db: not saved: Coins"},
        FailedWrite{"a recording into a folder that does not exist",
                    "\"$SNEAKOUT\" --record missing/session.txt --data-dir data\n", 2,
                    "sneakout: cannot write the recording missing/session.txt: No such file or "
                    "directory"}),
    CaseName());

} // namespace
