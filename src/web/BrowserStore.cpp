#include "web/BrowserStore.h"

#include <array>
#include <emscripten.h>
#include <fstream>
#include <sys/stat.h>

namespace web {

namespace {

// Where SQLite's header keeps its file change counter, bumped by every commit.
constexpr std::streamoff kChangeCounterAt = 24;

// One write-back at a time: a commit during one is written by another after it.
EM_JS(void, writeStoreBack, (), {
    if (Module.storeWriting) {
        Module.storeAgain = true;
        return;
    }
    Module.storeWriting = true;
    FS.syncfs(
        false, function done(error) {
            if (error)
                console.warn("sneakout: the store was not written to IndexedDB (" + error + ")");
            if (Module.storeAgain) {
                Module.storeAgain = false;
                FS.syncfs(false, done);
            } else {
                Module.storeWriting = false;
            }
        });
});

} // namespace

BrowserStore::BrowserStore(std::filesystem::path file)
    : file_(std::move(file)), stamp_(stampNow()) {
}

void BrowserStore::afterFrame() {
    const Stamp now = stampNow();
    if (now == stamp_) return;
    stamp_ = now;
    writeStoreBack();
}

// The page's file system stamps a change to the second only, and a commit
// may leave the size as it was: the store's own count of its commits (in
// SQLite's header) tells two commits of one second apart.
BrowserStore::Stamp BrowserStore::stampNow() const {
    struct stat status {};
    if (::stat(file_.c_str(), &status) != 0) return {};
    std::array<unsigned char, 4> counter{};
    std::ifstream file(file_, std::ios::binary);
    file.seekg(kChangeCounterAt);
    file.read(reinterpret_cast<char*>(counter.data()), counter.size());
    return {static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
            static_cast<std::int64_t>(status.st_size),
            std::uint32_t{counter[0]} << 24 | std::uint32_t{counter[1]} << 16 |
                std::uint32_t{counter[2]} << 8 | counter[3]};
}

} // namespace web
