#include "web/BrowserStore.h"

#include <emscripten.h>
#include <sys/stat.h>

namespace web {

namespace {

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

BrowserStore::Stamp BrowserStore::stampNow() const {
    struct stat status {};
    if (::stat(file_.c_str(), &status) != 0) return {};
    return {static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
            static_cast<std::int64_t>(status.st_size)};
}

} // namespace web
