#pragma once

#include "engine/math/Math.h"
#include "engine/refusal/Refusal.h"
#include "render/AtlasBitmap.h"

#include <filesystem>
#include <set>
#include <string>
#include <unordered_map>

namespace render {

// A sprite as placed in the atlas. `border` pixels of each edge stay their
// size when the sprite is stretched (nine-slice), so rounded corners stay round.
struct Sprite {
    engine::Vec2 uvMin{0.0f};
    engine::Vec2 uvMax{0.0f};
    engine::Vec2 size{1.0f};
    float border = 0.0f;
};

// The HUD's sprites by the names scenes give, from the assets' ui/sprites.json:
// { "CircleWhite": { "file": "circle_white.png" }, "button": { "file":
// "button.png", "border": 20 }, ... }, each PNG beside it. An Image without a
// sprite, or one naming a sprite the sheet lacks, is a plain rectangle of its
// colour; a missing name is warned about once.
class SpriteSheet {
public:
    // Places every sprite in `atlas`, or refuses naming the file and the sprite.
    engine::Refusal load(const std::filesystem::path& folder, AtlasBitmap& atlas);

    const Sprite& operator[](const std::string& name) const;
    bool has(const std::string& name) const { return sprites_.contains(name); }
    const Sprite& plain() const { return plain_; }

private:
    engine::Refusal placeFile(const std::filesystem::path& file, const std::string& name,
                              const std::string& where, float border, AtlasBitmap& atlas);

    std::unordered_map<std::string, Sprite> sprites_;
    Sprite plain_;
    mutable std::set<std::string> warned_;
};

} // namespace render
