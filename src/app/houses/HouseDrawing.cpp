/*
 * Reads a house plan from disk and has an engine use it in place of one map. read pairs the file's
 * bare name with its text; provide hands the engine's map source a callback that holds the
 * drawing.
 */
#include "app/houses/HouseDrawing.h"

#include "engine/Engine.h"
#include "engine/content/FloorPlan.h"
#include "engine/platform/TextFile.h"

#include <string_view>

namespace app {

engine::Refusal HouseDrawing::read(const std::filesystem::path& file,
                                   engine::MapSource::Drawing& drawing) {
    std::string text;
    if (engine::Refusal refusal =
            engine::TextFile::read(file, engine::FloorPlan::kMaxFileBytes, text))
        return refusal;
    drawing = {file.filename().string(), std::move(text)};
    return engine::Refusal::none();
}

void HouseDrawing::provide(engine::Engine& engine, engine::MapSource::Drawing drawing) {
    engine.services().get<engine::MapSource>().setProvider(
        [drawing = std::move(drawing)](
            std::string_view map) -> std::optional<engine::MapSource::Drawing> {
            // Other maps get nullopt: the drawing stands in for kMap alone.
            if (map != kMap) return std::nullopt;
            return drawing;
        });
}

} // namespace app
