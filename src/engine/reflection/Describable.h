#pragma once

namespace engine {

class Describer;

// What describes itself to a Describer: its fields, operations and named
// sequences, by the names a designer uses. Components do; reflection knows
// them by this face alone.
class Describable {
public:
    virtual ~Describable() = default;

    virtual void describe(Describer&) {}

protected:
    Describable() = default;
    Describable(const Describable&) = default;
    Describable& operator=(const Describable&) = default;
};

} // namespace engine
