/*
 * Fills the HUD's atlas from sprites.json and answers lookups by sprite name. Loading first places
 * a white square for the plain sprite, then checks each record and hands its PNG to placeFile,
 * which decodes it, copies it into the atlas and records its texture coordinates. The first
 * failure ends the load with a refusal, and sprites placed before it stay. Lookups fall back to
 * the plain sprite, so load must run first for its coordinates to point at white.
 */
#include "render/SpriteSheet.h"

#include "engine/content/JsonFile.h"
#include "engine/log/Log.h"
#include "engine/platform/TextFile.h"

#include <cstdint>
#include <fmt/format.h>
#include <memory>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace render {

namespace {

using Json = engine::JsonFile::Json;

// A HUD sprite is a few kilobytes; a bigger file is no sprite.
constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

// The plain sprite samples the middle of a white square, never its filtered edge.
constexpr int kPlainSide = 4;

} // namespace

engine::Refusal SpriteSheet::load(const std::filesystem::path& folder, AtlasBitmap& atlas) {
    const std::optional<AtlasRegion> white = atlas.place(kPlainSide, kPlainSide);
    if (!white) return engine::Refusal("the HUD's atlas has no room for its plain sprite");
    atlas.put(*white, std::vector<std::uint8_t>(kPlainSide * kPlainSide * 4, 255).data());
    // Two pixels in from the corner on both axes: with linear filtering the four texels around
    // this point are all white.
    const engine::Vec2 middle(static_cast<float>(white->x) + kPlainSide * 0.5f,
                              static_cast<float>(white->y) + kPlainSide * 0.5f);
    // Both corners share one point, so a quad of any size samples the same white.
    plain_.uvMin = plain_.uvMax = atlas.uv(middle.x, middle.y);

    Json document;
    if (engine::Refusal refusal = engine::JsonFile::read(folder / "sprites.json", document))
        return refusal;
    if (!document.is_object()) return engine::Refusal("sprites.json: expected a record of sprites");
    for (const auto& [name, entry] : document.items()) {
        const std::string where = fmt::format("sprites.json: {}", engine::JsonFile::shownKey(name));
        if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string())
            return engine::Refusal(where + ": expected a record with a \"file\"");
        const std::filesystem::path file = entry["file"].get<std::string>();
        // Sprites lie beside the sheet; a name reaching elsewhere is not one of ours.
        if (file.filename() != file || file.empty() || file == "." || file == "..")
            return engine::Refusal(where + ": the file must be a name in the sprites' folder");
        // A record without a border gets 0, a sprite that stretches whole.
        const Json border = entry.value("border", Json(0));
        if (!border.is_number() || border.get<float>() < 0.0f)
            return engine::Refusal(where + ": border: expected a number of pixels, 0 or more");
        if (engine::Refusal refusal =
                placeFile(folder / file, name, where, border.get<float>(), atlas))
            return refusal;
    }
    return engine::Refusal::none();
}

engine::Refusal SpriteSheet::placeFile(const std::filesystem::path& file, const std::string& name,
                                       const std::string& where, float border, AtlasBitmap& atlas) {
    std::string bytes;
    if (engine::Refusal refusal = engine::TextFile::read(file, kMaxFileBytes, bytes))
        return engine::Refusal(fmt::format("{}: {}", where, refusal.reason()));
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument asks for four channels whatever the PNG holds, so the pixels are RGBA like
    // the white square's; the pointer frees them on every return.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &width, &height, &channels, 4),
        stbi_image_free);
    if (!pixels)
        return engine::Refusal(
            fmt::format("{}: cannot read {}: {}", where, file.string(), stbi_failure_reason()));
    // A 64 by 48 sprite may have a border of 24 at most; beyond that the edges kept at opposite
    // sides would overlap.
    if (2.0f * border > static_cast<float>(std::min(width, height)))
        return engine::Refusal(where + ": border: wider than half the sprite");
    const std::optional<AtlasRegion> region = atlas.place(width, height);
    if (!region) return engine::Refusal(where + ": the HUD's atlas is full");
    atlas.put(*region, pixels.get());
    // Reached only once the pixels are handed to the atlas, so a refused sprite gets no entry
    // here.
    sprites_[name] = {region->uvMin, region->uvMax,
                      engine::Vec2(static_cast<float>(width), static_cast<float>(height)), border};
    return engine::Refusal::none();
}

const Sprite& SpriteSheet::operator[](const std::string& name) const {
    if (name.empty()) return plain_;
    if (const auto found = sprites_.find(name); found != sprites_.end()) return found->second;
    // insert reports true only for a name not seen before, so a missing sprite asked for every
    // frame logs one line.
    if (warned_.insert(name).second)
        engine::Log::warning("HUD: no sprite \"{}\" in ui/sprites.json; drawn as its colour", name);
    return plain_;
}

} // namespace render
