#pragma once

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <type_traits>

// Names for parameterised cases, built from the data of their table rows, so that a test's name
// reads like its case and is the same in every build. A name holds letters, digits and
// underscores only; gtest refuses an empty name or one given twice in a suite.

// Runs the words together, each after the first starting in upper case: "zero cell size"
// becomes zeroCellSize and "side minus1" sideMinus1.
std::string caseName(std::string_view words);

// A number as a name: 60, 0_5 for 0.5, minus1, nan, inf.
std::string numberName(float value);

// Names each case after its `name` member, or after itself when the case is text.
struct CaseName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        if constexpr (std::is_convertible_v<Case, std::string_view>)
            return caseName(info.param);
        else
            return caseName(info.param.name);
    }
};
