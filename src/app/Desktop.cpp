#include "app/Desktop.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <system_error>

namespace app {

namespace {

// Beside the program in a build; under its prefix's lib/sneakout/ once installed.
std::filesystem::path libraryFile() {
    std::error_code error;
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path beside = program / Desktop::kLibrary;
    const std::filesystem::path installed =
        program.parent_path() / "lib" / "sneakout" / Desktop::kLibrary;
    if (!std::filesystem::exists(beside, error) && std::filesystem::exists(installed, error))
        return installed;
    return beside;
}

} // namespace

Desktop* Desktop::load(std::string& why) {
    static Desktop* loaded = nullptr;
    if (loaded) return loaded;
    const std::filesystem::path file = libraryFile();
    // Every symbol bound now: a library that does not fit this program is refused
    // here, not halfway through a run. It stays loaded until the process ends.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        why = fmt::format("cannot load the window and sound library: {}", dlerror());
        return nullptr;
    }
    using Entry = Desktop& (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(library, kEntry));
    if (!entry) {
        why = fmt::format("{} has no {}", file.string(), kEntry);
        dlclose(library);
        return nullptr;
    }
    loaded = &entry();
    return loaded;
}

} // namespace app
