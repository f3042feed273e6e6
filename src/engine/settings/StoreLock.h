#pragma once

#include "engine/refusal/Refusal.h"

#include <filesystem>

namespace engine {

// One game at a time on a settings store: each save writes what that game
// holds in memory, so a second game on the same store would undo the first
// one's earnings. An advisory lock on a file beside the store, held while
// the game runs; the system lets go of it when the process ends, however it
// ends. Reading the store (tools, tests) does not need it.
class StoreLock {
public:
    StoreLock() = default;
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Takes the lock of the store file `store`, or refuses in one line when
    // another game holds it. A folder the lock file cannot be made in is not
    // refused here: the store then says what is wrong with it.
    Refusal acquire(const std::filesystem::path& store);
    // Whether a game holds the lock of `store` now.
    static bool held(const std::filesystem::path& store);
    // The lock's file: the store's name with ".lock" after it.
    static std::filesystem::path fileOf(const std::filesystem::path& store);

private:
    int descriptor_ = -1;
};

} // namespace engine
