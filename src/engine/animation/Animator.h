#pragma once

#include "engine/core/Component.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// An animation controller as the game sees it: named bool, float, int and
// trigger parameters. Parameters are declared in the scene file; setting or
// reading one the controller does not declare, or as another type, is
// ignored and reads as false or 0.
class Animator : public Component {
public:
    struct Parameter {
        std::string name;
        std::string type; // "bool", "float", "int" or "trigger"
        void describe(Describer& d);
    };
    std::vector<Parameter> parameters;

    void describe(Describer& d) override;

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

private:
    using Value = std::variant<bool, float, int>;
    bool declared(std::string_view name, std::string_view type) const;
    template <class T> T read(std::string_view name, std::string_view type) const;
    template <class T> void write(std::string_view name, std::string_view type, T value);

    // Values set so far; a declared parameter never set reads as its default.
    std::map<std::string, Value, std::less<>> values_;
};

} // namespace engine
