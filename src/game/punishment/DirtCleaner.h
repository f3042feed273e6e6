#pragma once

#include "engine/object/Component.h"
#include "game/punishment/DirtKind.h"

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

namespace engine {
class AudioSource;
class ParticleEffect;
class SceneObject;
} // namespace engine

namespace game {

class LevelManager;

// Contact counts of dirt objects. Keyed by instance id: no later object
// reuses one, so a destroyed dirt object leaves a stale count, never a
// dangling key.
using ContactCounts = std::unordered_map<std::uint32_t, int>;

// What the three cleaning tools share: the two maps of contact counts and
// the counting of one contact with a dirt object. Each counted contact plays
// the tool's effect and sound and fades the dirt's sprite; the contact that
// reaches the kind's limit hides the object. A tool decides when a contact
// counts and what a removal moves on; its table of kinds says the rest.
class DirtCleaner : public engine::Component {
public:
    // The object map and the id map; each kind of dirt says which it uses.
    ContactCounts triggerCounts;
    ContactCounts triggerColorTracker;

protected:
    // `logsCounts`: the tool writes a line for every count and removal.
    DirtCleaner(std::span<const DirtKind> kinds, bool logsCounts);

    // The row of the dirt tagged `tag`; none for dirt the tool leaves alone.
    const DirtKind* kindOf(const std::string& tag) const;
    // The row of a dirt object leaving the tool's zone. A dirt object this
    // or another tool has just cleaned away is hidden, not leaving.
    const DirtKind* kindLeaving(const engine::Collider& other) const;
    // One counted contact with `dirt` of `kind`.
    void count(engine::SceneObject& dirt, const DirtKind& kind);
    // The level whose bars a removal moves; warns when the scene has none.
    LevelManager* levelFor(const engine::SceneObject& dirt) const;

    virtual engine::ParticleEffect* effect(CleaningEffect which) const = 0;
    virtual engine::AudioSource* sound() const = 0;
    // `dirt` of `kind` has just been cleaned away by this tool.
    virtual void removed(const engine::SceneObject& dirt, const DirtKind& kind) = 0;

private:
    void startEffect(const DirtKind& kind) const;
    void playSound(const DirtKind& kind, bool firstContact) const;
    // Tints the dirt's sprite, if it has one, for its `contacts`-th contact.
    static void fade(engine::SceneObject& dirt, const DirtKind& kind, int contacts);

    std::span<const DirtKind> kinds_;
    bool logsCounts_;
};

} // namespace game
