#pragma once

#include <cstdint>
#include <filesystem>

namespace web {

// The store's file in the browser's IndexedDB: the page loads it before the
// game begins (web/store.js), and this writes it back after each frame in
// which a commit changed it, so a closed tab loses no more than a frame.
class BrowserStore {
public:
    explicit BrowserStore(std::filesystem::path file);

    void afterFrame();

private:
    struct Stamp {
        std::int64_t modified = -1;
        std::int64_t size = -1;
        std::uint32_t commits = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    Stamp stampNow() const;

    std::filesystem::path file_;
    Stamp stamp_;
};

} // namespace web
