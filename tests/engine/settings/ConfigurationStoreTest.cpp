/*
 * Checks how options are split off from a player's progress into a configuration store of their
 * own. Each test works in the fixture's folder, writes through one set of stores and opens the
 * files again to see what was really kept. The parameterised tests run once for each entry of the
 * option table, so a new option is covered without a new test. The remaining tests cover the move
 * of options out of an older progress store, rebound controls, and the default folder.
 */
#include "engine/settings/OptionTable.h"
#include "engine/settings/Settings.h"
#include "engine/settings/StoreFolder.h"
#include "support/CaseName.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

using engine::Option;
using engine::OptionTable;
using engine::Settings;

namespace {

// The game's two stores as a start opens them: progress, and the
// configuration it routes the options to.
struct Stores {
    explicit Stores(const std::filesystem::path& folder)
        : progress(folder / "data" / Settings::kFileName),
          configuration(folder / "config" / Settings::kFileName) {
        // From here on, options set or read through progress are served by configuration. The
        // tests therefore talk to progress and look into configuration's entries for the result.
        progress.keepConfigurationIn(configuration);
    }
    // Both stores have their own file and need their own save. If the progress save fails, the
    // configuration is not saved at all.
    bool saved() { return progress.save() && configuration.save(); }

    Settings progress;
    Settings configuration;
};

// A value of the option's type, within range, other than its default.
Settings::Value changedValue(const Option& option) {
    switch (option.kind) {
    case Option::Kind::Toggle:
        return option.defaultValue == 0.0f ? 1 : 0;
    case Option::Kind::Whole:
        return static_cast<int>(option.max);
    case Option::Kind::Fraction:
        return option.min;
    case Option::Kind::Text:
        return std::string("800x600");
    }
    return 0;
}

// A value the option refuses: past its range, or of another type.
Settings::Value refusedValue(const Option& option) {
    switch (option.kind) {
    case Option::Kind::Toggle:
    case Option::Kind::Whole:
        return static_cast<int>(option.max) + 1;
    case Option::Kind::Fraction:
        return option.max * 2.0f + 1.0f;
    case Option::Kind::Text:
        return 7;
    }
    return 0;
}

// The value's held type picks the setter, so the stored type is the one the variant holds and not
// the one the option expects. That lets refusedValue put an int under a text option.
void store(Settings& settings, std::string_view key, const Settings::Value& value) {
    std::visit(
        [&](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            // The branch must be chosen at compile time: the lambda is built for every held type,
            // and a string passed to setInt would not compile.
            if constexpr (std::is_same_v<Held, int>)
                settings.setInt(key, held);
            else if constexpr (std::is_same_v<Held, float>)
                settings.setFloat(key, held);
            else
                settings.setString(key, held);
        },
        value);
}

} // namespace

namespace engine {
// A failing case names its option, not its bytes.
void PrintTo(const Option& option, std::ostream* out) {
    *out << option.key;
}
} // namespace engine

namespace {

// GoogleTest needs a distinct name for each instance, so two keys that caseName turned into the
// same text would clash.
struct OptionName {
    std::string operator()(const ::testing::TestParamInfo<Option>& info) const {
        return caseName(info.param.key);
    }
};

// StoreFolder is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class EveryOption : public StoreFolder, public ::testing::WithParamInterface<Option> {
protected:
    std::size_t warningsNaming(std::string_view key) const {
        // The quotes keep one key from matching inside a longer one: "Volume" in quotes is not
        // found in a line about "MusicVolume".
        const std::string quoted = "\"" + std::string(key) + "\"";
        return static_cast<std::size_t>(std::ranges::count_if(log.lines(), [&](const auto& line) {
            return line.level == engine::LogLevel::Warning &&
                   line.text.find(quoted) != std::string::npos;
        }));
    }
};

TEST_P(EveryOption, isStoredInTheConfigurationAndHoldsAtTheNextStart) {
    const Option& option = GetParam();
    const Settings::Value value = changedValue(option);
    {
        // The inner scope ends the first stores before the next ones open, so what is read
        // afterwards comes from the files.
        Stores stores(folder);
        store(stores.progress, option.key, value);
        ASSERT_TRUE(stores.saved());
        EXPECT_FALSE(stores.progress.entries().contains(option.key)) << "kept with the progress";
        EXPECT_TRUE(stores.configuration.entries().contains(option.key));
    }
    Stores next(folder);
    ASSERT_TRUE(next.progress.hasKey(option.key));
    EXPECT_EQ(next.configuration.entries().at(std::string(option.key)), value);
    // Texts are left out of this numeric comparison; the stored entry above already shows that
    // they changed.
    if (option.kind != Option::Kind::Text)
        EXPECT_NE(option.read(next.progress), option.defaultValue);
}

TEST_P(EveryOption, outOfRangeOrOfAnotherTypeReadsAsTheDefaultWithOneWarning) {
    const Option& option = GetParam();
    const Settings::Value refused = refusedValue(option);
    {
        // Written by a plain store straight into the configuration file, with no progress store in
        // between.
        Settings configuration(folder / "config" / Settings::kFileName);
        store(configuration, option.key, refused);
        ASSERT_TRUE(configuration.save());
    }
    {
        Stores stores(folder);
        EXPECT_FALSE(stores.progress.hasKey(option.key));
        EXPECT_EQ(option.read(stores.progress), option.defaultValue);
        EXPECT_EQ(stores.progress.getString(option.key, "default"), "default");
        // Three reads came before this, yet the refused value may be reported only once.
        EXPECT_EQ(warningsNaming(option.key), 1u);
        ASSERT_TRUE(stores.saved());
    }
    // Opened without the routing to see the raw entry: reading the default and then saving must
    // not replace what the user wrote.
    Settings untouched(folder / "config" / Settings::kFileName);
    EXPECT_EQ(untouched.entries().at(std::string(option.key)), refused) << "the store was changed";
}

TEST_P(EveryOption, isHeldWithinItsRangeWhenWritten) {
    const Option& option = GetParam();
    if (option.kind == Option::Kind::Text) GTEST_SKIP() << "a text has no range";
    Settings settings;
    // With a max of 1 this writes 101 and must read back 1; the lower end is tried the same way.
    // The store has no file, as only the clamping matters.
    option.write(settings, option.max + 100.0f);
    EXPECT_EQ(option.read(settings), option.max);
    option.write(settings, option.min - 100.0f);
    EXPECT_EQ(option.read(settings), option.min);
}

INSTANTIATE_TEST_SUITE_P(OptionTable, EveryOption, ::testing::ValuesIn(OptionTable::all()),
                         OptionName());

using ConfigurationStore = StoreFolder;

TEST_F(ConfigurationStore, takesOverAnOptionTheProgressStoreKeptBefore) {
    {
        // A progress store on its own, with no configuration attached, keeps the option beside the
        // progress. Opening both stores afterwards must carry Volume over and leave play where it
        // is.
        Settings earlier(folder / "data" / Settings::kFileName);
        earlier.setFloat("Volume", 0.25f);
        earlier.setInt("play", 1);
        ASSERT_TRUE(earlier.save());
    }
    Stores stores(folder);
    EXPECT_FLOAT_EQ(stores.progress.getFloat("Volume", 1.0f), 0.25f);
    EXPECT_TRUE(stores.configuration.entries().contains("Volume"));
    EXPECT_FALSE(stores.configuration.entries().contains("play"));
    EXPECT_EQ(stores.progress.getInt("play"), 1);
}

TEST_F(ConfigurationStore, keepsReboundControlsAndNotTheProgress) {
    Stores stores(folder);
    stores.progress.setString("Bind.Interact.key", "R");
    stores.progress.setInt("Coins", 40);
    // Deletes through the progress store, where both values were set, but only Coins may go.
    stores.progress.deleteAll();
    EXPECT_EQ(stores.progress.getString("Bind.Interact.key"), "R") << "a progress reset took it";
    EXPECT_FALSE(stores.progress.hasKey("Coins"));
}

TEST_F(ConfigurationStore, defaultFolderFollowsTheDesktopsConfigurationHome) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string kept = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
    EXPECT_EQ(Settings::defaultConfigFolder(), std::filesystem::path("/somewhere/config/sneakout"));
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    // A relative path is not followed. HOME is left as it is here, so only the last two parts of
    // the fallback path are compared.
    EXPECT_EQ(Settings::defaultConfigFolder().filename(), "sneakout");
    EXPECT_EQ(Settings::defaultConfigFolder().parent_path().filename(), ".config");
    ::setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
}

} // namespace
