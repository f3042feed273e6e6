/*
 * Makes a folder named after the process id and a counter, so test processes running side by side
 * and several folders in one process stay apart.
 */
#include "TempFolder.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

TempFolder::TempFolder() {
    static std::atomic<int> counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("sneakout-app-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // Process ids get reused, so a killed earlier run may have left a folder of this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::write(const std::filesystem::path& relative,
                                        std::string_view text) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}
