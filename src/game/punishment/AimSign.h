#pragma once

#include "engine/math/Math.h"
#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

// The crosshair of the punishment level and the line under it that says why
// a wash press counted nothing. After a stroke that met no dirt the
// crosshair takes `missColor` and the line names what to aim at, for
// `showSeconds`; the next counted contact takes both back at once.
class AimSign : public engine::Component {
public:
    engine::Ref<engine::Image> crosshair;
    engine::Ref<engine::Text> hint;
    // What to aim at, by chore index and by father index; an empty text
    // tints the crosshair only.
    std::vector<std::string> choreHints;
    std::vector<std::string> exerciseHints;
    engine::Color missColor{1.0f, 0.35f, 0.25f, 1.0f};
    float showSeconds = 1.5f;

    void describe(engine::Describer& d) override;

    void missedChore(int chore);
    void missedExercise(int index);
    // A contact counted: the sign goes.
    void counted();

protected:
    void onDisable() override;

private:
    void missed(const std::vector<std::string>& hints, int index);
    engine::Sequence show(std::string text);
    void clear();

    // The crosshair's own colour, given back when the sign goes.
    engine::Color aimColor_{1.0f};
};

} // namespace game
