// The settings store opens whatever file it finds in the data folder: one
// from an older build, one cut short by a full disk, one edited by hand.
// Whatever the bytes, it either takes the file as a store, whose values then
// save and read back exactly, or refuses it with one error line naming the
// file and leaves every byte of it, and nothing beside it, as it was.

#include "engine/log/Log.h"
#include "engine/settings/Settings.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder of its own, in memory where there is such a file system, as every
// save syncs its file.
fs::path fuzzFolder() {
    const fs::path shared = "/dev/shm";
    const fs::path base = fs::is_directory(shared) ? shared : fs::temp_directory_path();
    return base / ("sneakout-settings-fuzz-" + std::to_string(::getpid()));
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t filesIn(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Equal values, floats by their bits so that NaN and -0 count as kept.
bool same(const engine::Settings::Values& a, const engine::Settings::Values& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || i->second.index() != j->second.index()) return false;
        const auto* x = std::get_if<float>(&i->second);
        const auto* y = std::get_if<float>(&j->second);
        if (x ? std::bit_cast<std::uint32_t>(*x) != std::bit_cast<std::uint32_t>(*y)
              : i->second != j->second)
            return false;
    }
    return true;
}

struct Folder {
    fs::path path = fuzzFolder();
    fs::path file = path / engine::Settings::kFileName;
    Folder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Folder folder;
    for (const auto& entry : fs::directory_iterator(folder.path))
        fs::remove_all(entry.path());
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(folder.file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(size));

    engine::LogCapture log;
    engine::Settings::Values kept;
    {
        engine::Settings store(folder.file);
        if (!store.persistent()) {
            if (log.lines().size() != 1 || log.lines()[0].level != engine::LogLevel::Error ||
                log.lines()[0].text.find(folder.file.string()) == std::string::npos)
                std::abort();
            if (bytesOf(folder.file) != bytes || filesIn(folder.path) != 1) std::abort();
            return 0;
        }
        store.setInt("fuzz.int", -7);
        store.setFloat("fuzz.float", 0.25f);
        store.setString("fuzz.string", std::string("a\0b", 3));
        // A store may refuse a save (a read-only file, a full disk); it says so.
        if (!store.save()) return 0;
        kept = store.entries();
    }
    engine::Settings reopened(folder.file);
    if (!reopened.persistent() || !same(reopened.entries(), kept)) std::abort();
    return 0;
}
