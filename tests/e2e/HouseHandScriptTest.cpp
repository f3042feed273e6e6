#include "HouseRun.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// The traced fields of `component` at `frame`, empty when none were printed.
std::string traceAt(const std::string& out, long frame, const std::string& component) {
    std::istringstream lines(out);
    std::string line;
    const std::string head = "T " + std::to_string(frame) + " ";
    while (std::getline(lines, line))
        if (line.rfind(head, 0) == 0 && line.find(" " + component + " ") != std::string::npos)
            return line;
    return {};
}

class HouseHandScript : public HouseRun {};

// A new player's first throw and first shot, pressed as the keys and the
// touch buttons press them: the cup from the shelf thrown at the kitchen
// wall is heard there, the gun comes out and its ball pops the balloon.
TEST_F(HouseHandScript, theCupThrownAtAWallIsHeardAndTheGunPopsABalloon) {
    runHouse(beside("throw_and_shoot.txt"), "7",
             {"Mother#Enemy", "House/Targets/Balloon0#Transform"});
    EXPECT_TRUE(nothingWentWrong()) << run.out;
    EXPECT_EQ(stored("FirtsGrab"), 1);
    EXPECT_EQ(stored("FirtsAttack"), 1);
    const std::string beforeThrow = traceAt(run.out, 180, "Mother#Enemy");
    const std::string afterThrow = traceAt(run.out, 300, "Mother#Enemy");
    EXPECT_NE(beforeThrow.find("\"lastSawPoint\":[0,0,0]"), std::string::npos) << beforeThrow;
    EXPECT_NE(afterThrow.find("\"lastSawPoint\":[16."), std::string::npos) << afterThrow;
    EXPECT_NE(traceAt(run.out, 240, "House/Targets/Balloon0#Transform").find("\"active\":true"),
              std::string::npos);
    EXPECT_NE(traceAt(run.out, 330, "House/Targets/Balloon0#Transform").find("\"active\":false"),
              std::string::npos);
}

} // namespace
