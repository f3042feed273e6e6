/*
 * Hands text to the page's JavaScript; every call first copies its view into a std::string,
 * because UTF8ToString reads up to a terminating NUL, which a string_view need not have.
 */
#include "web/PageNotice.h"

#include <emscripten.h>
#include <string>

namespace web {

void PageNotice::say(std::string_view line) {
    const std::string text(line);
    EM_ASM({ Module.notice(UTF8ToString($0)); }, text.c_str());
}

void PageNotice::progress(std::string_view line, double done, double total) {
    const std::string text(line);
    EM_ASM({ Module.progress(UTF8ToString($0), $1, $2); }, text.c_str(), done, total);
}

void PageNotice::scene(std::string_view name) {
    const std::string text(name);
    EM_ASM({ document.body.dataset.scene = UTF8ToString($0); }, text.c_str());
}

} // namespace web
