#pragma once

#include "engine/object/Component.h"
#include "engine/object/OperationBinding.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// An animation controller as the game sees it: named bool, float, int and
// trigger parameters, and events that call the game back as the animation
// plays. Parameters are declared in the scene file; setting or reading one
// the controller does not declare, or as another type, is ignored and reads
// as false or 0.
//
// The play clock runs in scaled time while the controller is enabled on an
// active object, so disabling it freezes the animation where it stands.
// Each event fires once, in the frame the clock first reaches its time;
// events reached in one frame fire in time order, the list's order among
// equal times. The events are read when the controller wakes and again at
// each rewind; a controller that wakes without events keeps no clock at all.
class Animator : public Component {
public:
    struct Parameter {
        std::string name;
        std::string type; // "bool", "float", "int" or "trigger"
        void describe(Describer& d);
    };
    struct Event {
        float time = 0.0f;
        OperationBinding binding;
        // A bool parameter the event waits on: it fires only while that is
        // true (a step sound of the walk, not of standing); empty fires always.
        std::string onlyWhile;
        void describe(Describer& d);
    };
    std::vector<Parameter> parameters;
    std::vector<Event> events;

    void describe(Describer& d) override;

    // Seconds played since the start or the last rewind.
    double playTime() const { return clock_; }
    // Back to the start with every event armed again, for animations that
    // are played more than once.
    void Rewind();

    void setBool(std::string_view name, bool value);
    void setFloat(std::string_view name, float value);
    void setInteger(std::string_view name, int value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool getBool(std::string_view name) const;
    float getFloat(std::string_view name) const;
    int getInteger(std::string_view name) const;
    // A trigger stays set until it is reset.
    bool triggerSet(std::string_view name) const;

protected:
    void awake() override;
    void update() override;

private:
    using Value = std::variant<bool, float, int>;
    void arm();
    void fireReached();
    bool declared(std::string_view name, std::string_view type) const;
    template <class T> T read(std::string_view name, std::string_view type) const;
    template <class T> void write(std::string_view name, std::string_view type, T value);

    // Values set so far; a declared parameter never set reads as its default.
    std::map<std::string, Value, std::less<>> values_;
    // The events by time as they stood when armed; those before `next_` have fired.
    std::vector<Event> schedule_;
    std::size_t next_ = 0;
    double clock_ = 0.0;
    std::uint32_t rewinds_ = 0;
};

} // namespace engine
