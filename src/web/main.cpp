#include "app/AllComponents.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "web/PageNotice.h"
#include "web/PageQuery.h"
#include "web/WebGame.h"

#include <chrono>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <filesystem>

namespace {

// The canvas's size where the page gives it none.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void playFrame(void* game) {
    if (!static_cast<web::WebGame*>(game)->frame()) emscripten_cancel_main_loop();
}

web::PageOptions pageOptions() {
    std::vector<std::string> complaints;
    const web::PageOptions options =
        web::PageQuery::parse(emscripten_run_script_string("location.search"), complaints);
    for (const std::string& complaint : complaints)
        web::PageNotice::say(complaint);
    return options;
}

} // namespace

int main() {
    const web::PageOptions options = pageOptions();
    // The log's lines go to the browser's console; a traced run prints its own, as a
    // headless run does, and these are not among them.
    static engine::StreamLogSink console(stdout);
    if (!options.traced()) engine::Log::addSink(console);
    app::registerAllComponents();
    // The store's folder, kept in the browser's IndexedDB (web/store.js).
    const std::filesystem::path dataDir = "/data";
    std::error_code error;
    const auto kept = std::filesystem::file_size(dataDir / engine::Settings::kFileName, error);
    if (error)
        engine::Log::info("the browser keeps no store yet: a new game");
    else
        engine::Log::info("the store the browser kept: {} bytes", kept);
    const auto seed = options.seed.value_or(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // It lives as long as the page: the browser calls its frames after main has returned.
    auto* game = new web::WebGame(dataDir, seed, options);
    // The canvas fills the page; SDL follows the page's resizes after.
    double width = 0.0;
    double height = 0.0;
    emscripten_get_element_css_size("#canvas", &width, &height);
    const bool sized = width >= 1.0 && height >= 1.0;
    if (engine::Refusal refusal = game->open("/assets", sized ? static_cast<int>(width) : kWidth,
                                             sized ? static_cast<int>(height) : kHeight)) {
        engine::Log::error("{}", refusal.reason());
        return 1;
    }
    emscripten_set_main_loop_arg(playFrame, game, 0, true);
}
