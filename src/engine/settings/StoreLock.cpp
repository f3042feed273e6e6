/*
 * Guards a store with a non-blocking flock on a file next to it. The lock lives as long as the
 * open descriptor, so keeping descriptor_ open is what holds it, and closing it lets go.
 */
#include "engine/settings/StoreLock.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace engine {

StoreLock::~StoreLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::filesystem::path StoreLock::fileOf(const std::filesystem::path& store) {
    std::filesystem::path file = store;
    file += ".lock";
    return file;
}

Refusal StoreLock::acquire(const std::filesystem::path& store) {
    std::error_code folderError;
    // A bare file name has no parent folder to create.
    if (!store.parent_path().empty())
        std::filesystem::create_directories(store.parent_path(), folderError);
    const int descriptor = ::open(fileOf(store).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return Refusal::none();
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close() may overwrite errno.
        const int error = errno;
        ::close(descriptor);
        // Only a lock held elsewhere refuses the start; on other errors the game goes on without a
        // lock.
        if (error == EWOULDBLOCK)
            return Refusal(fmt::format("{}: another game is playing on this store; one game at a "
                                       "time, so that neither undoes the other's saves",
                                       store.string()));
        return Refusal::none();
    }
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = descriptor;
    return Refusal::none();
}

bool StoreLock::held(const std::filesystem::path& store) {
    const int descriptor = ::open(fileOf(store).c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    // Asks for a shared lock so that two probes at once do not take each other for a running game.
    const bool taken = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return taken;
}

} // namespace engine
