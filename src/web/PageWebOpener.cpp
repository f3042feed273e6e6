#include "web/PageWebOpener.h"

#include <emscripten.h>

namespace web {

engine::Refusal PageWebOpener::open(const std::string& address) {
    const int opened = EM_ASM_INT(
        { return window.open(UTF8ToString($0), "_blank", "noopener,noreferrer") ? 1 : 0; },
        address.c_str());
    // With noopener the browser gives no window back even when it opened one.
    static_cast<void>(opened);
    return engine::Refusal::none();
}

} // namespace web
