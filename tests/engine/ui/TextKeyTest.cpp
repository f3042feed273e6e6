/*
 * Checks that shown() puts keyLabel in place of both {key} marks in keyText, and falls back to
 * text when either of the two is empty.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(TextKey, aCaptionShowsItsKeyTextOnlyWhileItHasAKey) {
    engine::Text text;
    text.text = "Tap to start";
    EXPECT_EQ(text.shown(), "Tap to start");
    text.keyLabel = "Space";
    EXPECT_EQ(text.shown(), "Tap to start") << "no keyText: the same on every device";
    text.keyText = "{key} or {key} again";
    EXPECT_EQ(text.shown(), "Space or Space again");
    text.keyLabel.clear();
    EXPECT_EQ(text.shown(), "Tap to start");
}

} // namespace
