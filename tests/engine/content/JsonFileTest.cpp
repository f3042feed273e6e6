#include "engine/content/JsonFile.h"

#include "app/TempFolder.h"

#include <gtest/gtest.h>
#include <memory>

using engine::JsonFile;

// The check of every scene before a run and the run itself share one parse
// of each file, but an edited file is read as it now stands.
TEST(JsonFileKept, parsesAFileOnceUntilItsTextChanges) {
    const TempFolder folder;
    const auto file = folder.write("Room.json", R"({"objects": [1, 2]})");
    std::shared_ptr<const JsonFile::Json> first;
    std::shared_ptr<const JsonFile::Json> again;
    ASSERT_FALSE(JsonFile::readKept(file, first));
    ASSERT_FALSE(JsonFile::readKept(file, again));
    EXPECT_EQ(again, first);

    folder.write("Room.json", R"({"objects": [1, 2, 3]})");
    std::shared_ptr<const JsonFile::Json> edited;
    ASSERT_FALSE(JsonFile::readKept(file, edited));
    EXPECT_NE(edited, first);
    EXPECT_EQ(edited->at("objects").size(), 3u);

    folder.write("Room.json", "{\"objects\": [");
    std::shared_ptr<const JsonFile::Json> broken;
    EXPECT_TRUE(JsonFile::readKept(file, broken).reason().starts_with("Room.json:1:"));
}
