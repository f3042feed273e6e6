#include "engine/platform/WebOpener.h"

#include "engine/log/Log.h"

#include <cstring>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {

namespace {

constexpr const char* kOpener = "xdg-open";

} // namespace

DesktopWebOpener::~DesktopWebOpener() {
    reapEnded();
}

// The opener hands the page to the browser and ends; the game does not wait
// for it, and takes its status once it has ended.
void DesktopWebOpener::reapEnded() {
    std::erase_if(running_, [](int child) {
        int status = 0;
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

#ifdef __EMSCRIPTEN__
// A page starts no programs; the browser build gives the game an opener of its own.
Refusal DesktopWebOpener::open(const std::string&) {
    return Refusal(fmt::format("no {} in the browser", kOpener));
}
#else
Refusal DesktopWebOpener::open(const std::string& address) {
    reapEnded();
    std::string program = kOpener;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, kOpener, nullptr, nullptr, argv, environ);
    if (failed != 0)
        return Refusal(fmt::format("{} could not start: {}", kOpener, std::strerror(failed)));
    running_.push_back(child);
    return Refusal::none();
}
#endif

void WebPages::open(const std::string& address) {
    if (Refusal refusal = opener_->open(address))
        Log::warning("Web page {} not opened: {}", address, refusal.reason());
}

} // namespace engine
