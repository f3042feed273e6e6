#pragma once

#include <string_view>

namespace game {

// Which of a tool's two particle effects a kind of dirt starts.
enum class CleaningEffect { First, Second };

// How a tool's cleaning sound answers a counted contact.
enum class CleaningSound {
    Restart,       // from its beginning on every contact
    FirstContact,  // on an object's first contact only
    UnlessPlaying, // on every contact unless it still sounds
};

// How one cleaning tool treats one kind of dirt, told by the dirt's tag.
struct DirtKind {
    std::string_view tag;
    // Counted in the map by instance id rather than the map by object.
    bool countedById;
    // Counted contacts until the object is cleaned away; three-contact dirt
    // fades twice.
    int limit;
    // The first contact tints the sprite (1, 1, 1, firstAlpha).
    float firstAlpha;
    CleaningEffect effect;
    // Written when the effect starts; nothing when null.
    const char* effectLine;
    CleaningSound sound;
};

} // namespace game
