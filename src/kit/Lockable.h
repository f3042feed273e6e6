#pragma once

#include "engine/object/Component.h"

namespace kit {

// What the kit's locks and saved games change on a door: how many locks or
// boards still hold it shut, and whether it stands open.
class Lockable : public engine::Component {
public:
    struct Snapshot {
        int state = 0;
        int locksCount = 0;
    };

    // One lock or board was taken off.
    virtual void removeLock() = 0;
    // Its key was found: every lock and board is off at once, and it stays as it stands.
    virtual void removeAllLocks() = 0;
    virtual Snapshot snapshot() const = 0;
    // Puts the door back as a saved game had it.
    virtual void restore(Snapshot saved) = 0;
};

} // namespace kit
