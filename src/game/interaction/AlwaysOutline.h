#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

#include <string>

namespace engine {
class Renderer;
} // namespace engine

namespace game {

// Draws its object with the outline material from the start on; nothing
// gives the object its own material back.
class AlwaysOutline : public engine::Component {
public:
    std::string outlineMaterial;

    void describe(engine::Describer& d) override;

protected:
    void start() override;

private:
    engine::Ref<engine::Renderer> objRenderer;
};

} // namespace game
