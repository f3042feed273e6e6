/*
 * Turns the printed log of one autoplayed game into its outcome and two lists of places. read goes
 * line by line: fixed prefixes mark errors, catches and the end, while trace lines carry JSON for
 * the scene and the two poses. The scene and the boy's last place are remembered from line to
 * line, so a catch is put where the last trace before it saw him.
 */
#include "app/houses/HouseGame.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace app {

namespace {

// Half a second of the game between samples of where the two stand.
constexpr int kTraceEvery = 30;
constexpr std::string_view kHouse = "GamePlay";

// The JSON of a trace line "T <frame> <seconds> <what> <json>" of `what`.
std::optional<nlohmann::json> traced(std::string_view line, std::string_view what) {
    if (!line.starts_with("T ")) return std::nullopt;
    // Steps over the frame and the seconds: in "T 30 0.5 scene {}" `at` goes from 2 to 5 to 9, the
    // start of "scene".
    std::size_t at = 2;
    for (int field = 0; field < 2; ++field) {
        at = line.find(' ', at);
        if (at == std::string_view::npos) return std::nullopt;
        ++at;
    }
    // The space asked for after `what` keeps a longer name with the same beginning from matching.
    if (line.substr(at, what.size()) != what || line.size() <= at + what.size() ||
        line[at + what.size()] != ' ')
        return std::nullopt;
    // The false makes a parse error a discarded value instead of an exception.
    auto json = nlohmann::json::parse(line.substr(at + what.size() + 1), nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

std::optional<engine::Vec3> positionIn(const nlohmann::json& pose) {
    // Before she wakes she stands at no place of her walk.
    if (!pose.is_object() || !pose.value("active", false) || !pose.contains("position"))
        return std::nullopt;
    const auto& p = pose["position"];
    if (!p.is_array() || p.size() != 3) return std::nullopt;
    return engine::Vec3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
}

} // namespace

std::vector<std::string> HouseGame::traceArguments() {
    return {"--trace",       "scene",
            "--trace",       "Player#Transform",
            "--trace",       "Mother#Transform",
            "--trace-every", std::to_string(kTraceEvery)};
}

void HouseGame::read(std::string_view log, int status) {
    bool inHouse = false;
    std::optional<engine::Vec3> boy;
    while (!log.empty()) {
        // A last line without a newline ends at the end of the log.
        const std::size_t end = std::min(log.find('\n'), log.size());
        const std::string_view line = log.substr(0, end);
        log.remove_prefix(std::min(end + 1, log.size()));
        if (line.starts_with("E ") && fault.empty()) fault = std::string(line.substr(2));
        if (line.starts_with("I autoplay: caught") && inHouse && boy) catchPlaces.push_back(*boy);
        if (line.starts_with("I autoplay: escaped after")) ended = won = true;
        if (line.starts_with("I autoplay: game over after")) ended = true;
        if (line.starts_with("I run ended")) {
            const std::size_t colon = line.find(": ");
            if (colon != std::string_view::npos)
                catches = std::atoi(std::string(line.substr(colon + 2)).c_str());
        }
        // Read before the inHouse test below, as this line is what opens and closes it.
        if (auto scene = traced(line, "scene"))
            inHouse = scene->is_object() && scene->value("name", "") == kHouse;
        if (!inHouse) continue;
        // A pose that is not active clears the place, and a catch is then not recorded.
        if (auto pose = traced(line, "Player#Transform")) boy = positionIn(*pose);
        if (auto pose = traced(line, "Mother#Transform"))
            if (auto at = positionIn(*pose)) motherWalk.push_back(*at);
    }
    // A logged error says more than the exit status, so the status is used only without one.
    if (status != 0 && fault.empty()) fault = fmt::format("exit status {}", status);
}

} // namespace app
