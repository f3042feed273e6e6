#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {

// A button whose click calls the operations bound to it in the scene file.
class Button : public Component {
public:
    struct Binding {
        Ref<Component> target;
        std::string operation;
        // The argument as written in the scene, read as the operation's kind.
        std::string argument;
        void describe(Describer& d);
    };
    std::vector<Binding> onClick;
    bool interactable = true;

    void describe(Describer& d) override;

    // Calls every binding in order; nothing when not interactable, disabled
    // or hidden. A binding without a target, without such an operation or
    // with an argument its operation cannot take is skipped with a warning.
    void click();

private:
    void call(const Binding& binding) const;
};

} // namespace engine
