/*
 * Ties a temporary folder and a log capture to the lifetime of one test, so that a test can open
 * stores on file() and count the errors that name it.
 */
#pragma once

#include "engine/log/Log.h"
#include "engine/settings/Settings.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

// A fresh folder per test for a settings store file, removed afterwards.
class StoreFolder : public ::testing::Test {
protected:
    StoreFolder() {
        static std::atomic<int> counter = 0;
        // The process id keeps test programs running side by side apart, and the counter separates
        // the tests within one of them.
        folder =
            std::filesystem::temp_directory_path() /
            ("sneakout-settings-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // Process ids are reused, so a run that ended without cleaning up may have left a folder
        // of this name.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~StoreFolder() override { std::filesystem::remove_all(folder); }

    std::filesystem::path file() const { return folder / engine::Settings::kFileName; }

    // Error lines that name the store file.
    std::size_t errorsNamingTheFile() const {
        return static_cast<std::size_t>(
            std::count_if(log.lines().begin(), log.lines().end(), [this](const auto& line) {
                return line.level == engine::LogLevel::Error &&
                       line.text.find(file().string()) != std::string::npos;
            }));
    }

    std::filesystem::path folder;
    engine::LogCapture log;
};
