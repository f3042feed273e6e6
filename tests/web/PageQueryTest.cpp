/*
 * Checks how a web address's query becomes the options of a run, and which complaints it leaves
 * behind. Good and empty queries must leave none. Bad ones come from a table in which each row
 * pairs a query with the exact complaint expected, and one shared test body checks them all.
 */
#include "web/PageQuery.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

using web::PageOptions;
using web::PageQuery;

namespace {

PageOptions parsed(std::string_view query, std::vector<std::string>& complaints) {
    return PageQuery::parse(query, complaints);
}

TEST(PageQuery, readsTheFlagsOfTheCommandLine) {
    std::vector<std::string> complaints;
    // %23 is the escape for #, which would otherwise end the query and begin the fragment. The
    // repeated trace key adds to a list in the order given, and trace-hash without a value counts
    // as on.
    const PageOptions options =
        parsed("?seed=7&scene=GamePlay&autoplay=1&trace=Player%23Transform&trace=Mother%23Transform"
               "&trace-every=10&trace-hash&seconds=60",
               complaints);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(complaints.empty()) << complaints.front();
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.scene, "GamePlay");
    EXPECT_TRUE(options.autoplay);
    EXPECT_EQ(options.traces, (std::vector<std::string>{"Player#Transform", "Mother#Transform"}));
    EXPECT_EQ(options.traceEvery, 10);
    EXPECT_TRUE(options.traceHash);
    EXPECT_EQ(options.seconds, 60.0);
    EXPECT_TRUE(options.traced());
}

TEST(PageQuery, anEmptyAddressPlaysTheDefaultGame) {
    // The last query holds nothing but empty parts between separators, which are passed over
    // without complaint.
    for (const char* query : {"", "?", "?&&"}) {
        std::vector<std::string> complaints;
        const PageOptions options = parsed(query, complaints);
        EXPECT_TRUE(complaints.empty()) << query;
        EXPECT_FALSE(options.seed) << query;
        EXPECT_FALSE(options.autoplay || options.traced()) << query;
        EXPECT_EQ(options.scene, "") << query;
    }
}

// CaseName turns `name` into the end of the test's name, "seed past 32 bits" into seedPast32Bits,
// so names must stay distinct within the table.
struct BadCase {
    const char* name;
    const char* query;
    const char* complaint;
};

class PageQueryBadValue : public ::testing::TestWithParam<BadCase> {};

// One line for the one bad option, which keeps its default; the good one beside it counts.
TEST_P(PageQueryBadValue, isOneLineAndTheDefault) {
    std::vector<std::string> complaints;
    const PageOptions options = parsed(GetParam().query, complaints);
    // ASSERT leaves the test here, as front() below needs an element.
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_EQ(complaints.front(), GetParam().complaint);
    // These checks are the same for every row, so a row may add only scene=Menu and trace-hash as
    // its good options. The scene comes last in each query, which shows that parsing goes on after
    // the bad part.
    EXPECT_FALSE(options.seed);
    EXPECT_FALSE(options.autoplay);
    EXPECT_EQ(options.traceEvery, 1);
    EXPECT_FALSE(options.seconds);
    EXPECT_EQ(options.scene, "Menu");
}

// The seed limit is 2^32 - 1, so 4294967296 is the first value too large. "nan" has a row because
// common number parsers accept it. The rows for trace-every and seconds=nan carry trace-hash=1 to
// make the run a traced one, leaving the value as the only thing wrong; in the last row 5 is in
// range and only the missing trace is at fault.
INSTANTIATE_TEST_SUITE_P(
    Values, PageQueryBadValue,
    ::testing::Values(
        BadCase{"seed with letters", "?seed=12abc&scene=Menu",
                "the address's seed=12abc: expected a whole number from 0 to 4294967295; the "
                "default is used"},
        BadCase{"negative seed", "?seed=-1&scene=Menu",
                "the address's seed=-1: expected a whole number from 0 to 4294967295; the "
                "default is used"},
        BadCase{"seed past 32 bits", "?seed=4294967296&scene=Menu",
                "the address's seed=4294967296: expected a whole number from 0 to 4294967295; "
                "the default is used"},
        BadCase{"autoplay yes", "?autoplay=yes&scene=Menu",
                "the address's autoplay=yes: expected 1 or 0; the default is used"},
        BadCase{"trace every zero", "?trace-every=0&trace-hash=1&scene=Menu",
                "the address's trace-every=0: expected a whole number from 1; the default is "
                "used"},
        BadCase{"seconds not a number", "?seconds=nan&trace-hash=1&scene=Menu",
                "the address's seconds=nan: expected seconds from 0 to 1000000; the default is "
                "used"},
        BadCase{"unknown key", "?sed=7&scene=Menu", "the address's sed=7: no such option; ignored"},
        BadCase{"seed without a value", "?seed&scene=Menu",
                "the address's seed: expected a whole number from 0 to 4294967295; the default "
                "is used"},
        BadCase{"broken escape", "?seed=%4&scene=Menu",
                "the address's seed=%4: a broken %-escape; ignored"},
        BadCase{"seconds untraced", "?seconds=5&scene=Menu",
                "the address's seconds and trace-every count in a traced run only (with trace "
                "or trace-hash); ignored"}),
    CaseName());

} // namespace
