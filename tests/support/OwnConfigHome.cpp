#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Every test process, and every game it starts, keeps the player's
// configuration in a folder of its own instead of the desktop's.
class OwnConfigHome {
public:
    OwnConfigHome()
        : folder_(std::filesystem::temp_directory_path() /
                  ("sneakout-config-home-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    }
    ~OwnConfigHome() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};

const OwnConfigHome ownConfigHome;

} // namespace
