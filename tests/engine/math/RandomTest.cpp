#include "engine/math/Random.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// The numbers of seed 7 as this game has always drawn them on the desktop: every
// build draws these, whatever its standard library's distributions would.
TEST(Random, drawsTheSameNumbersFromASeedOnEveryBuild) {
    std::mt19937 digits(7);
    std::vector<int> drawn;
    for (int i = 0; i < 10; ++i)
        drawn.push_back(engine::randomBetween(digits, 0, 9));
    EXPECT_EQ(drawn, (std::vector<int>{0, 2, 7, 3, 4, 9, 7, 4, 9, 3}));

    std::mt19937 indices(7);
    std::vector<std::size_t> picked;
    for (int i = 0; i < 6; ++i)
        picked.push_back(engine::randomBetween<std::size_t>(indices, 3, 1000));
    EXPECT_EQ(picked, (std::vector<std::size_t>{79, 229, 781, 321, 440, 979}));

    std::mt19937 fractions(7);
    for (const float expected : {-0.84738344f, -0.545321822f, 0.55983758f, -0.36205554f})
        EXPECT_EQ(engine::randomBetween(fractions, -1.0f, 1.0f), expected);
}

TEST(Random, aWholeNumberIsEveryOneOfItsRangeAndNoOther) {
    std::mt19937 random(1);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i)
        seen.insert(engine::randomBetween(random, -2, 2));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(engine::randomBetween(random, 4, 4), 4);
}

} // namespace
