/*
 * Checks that two ways of turning text into a number agree, and that numbers too large for their
 * type are refused. A table of named texts drives the comparison, while the range checks use fixed
 * texts.
 */
#include "engine/platform/NumberText.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

using engine::parseNumber;
using engine::parseNumberByStream;

namespace {

struct Text {
    const char* name;
    const char* text;
};

// The stream's reading stands in for from_chars where the standard library
// reads no floating-point numbers with it: both must read the same.
class NumberByStream : public ::testing::TestWithParam<Text> {};

// Compares the two readings with each other, not with an expected number, so a text that both
// refuse also passes as nullopt against nullopt. Float and double are separate instantiations,
// hence both are compared.
TEST_P(NumberByStream, readsAsFromCharsDoes) {
    EXPECT_EQ(parseNumberByStream<float>(GetParam().text), parseNumber<float>(GetParam().text));
    EXPECT_EQ(parseNumberByStream<double>(GetParam().text), parseNumber<double>(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(NumberText, NumberByStream,
                         ::testing::Values(Text{"whole", "42"}, Text{"fraction", "0.1"},
                                           Text{"negative", "-2.25"},
                                           Text{"no leading digit", ".5"}, Text{"exponent", "1e3"},
                                           Text{"negative exponent", "2.5E-3"}, Text{"empty", ""},
                                           Text{"leading space", " 1"},
                                           Text{"trailing space", "1 "}, Text{"plus sign", "+1"},
                                           Text{"trailing letter", "1x"}, Text{"word", "abc"},
                                           Text{"comma decimal", "1,5"},
                                           Text{"two points", "1.2.3"}, Text{"lone minus", "-"}),
                         CaseName{});

TEST(NumberText, refusesWhatIsOutOfTheTypesRange) {
    // 1e40 lies above the largest float, about 3.4e38, and 99999999999 above the largest 32-bit
    // int, 2147483647. Both must give no value rather than infinity or a wrapped number.
    EXPECT_EQ(parseNumberByStream<float>("1e40"), std::nullopt);
    EXPECT_EQ(parseNumber<float>("1e40"), std::nullopt);
    EXPECT_EQ(parseNumber<int>("99999999999"), std::nullopt);
}

} // namespace
