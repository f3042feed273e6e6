/*
 * Checks that an image's fill amount and a slider's value stay inside their limits whichever way
 * the number arrives. Both parameterised tests put a widget on a new panel, send a number through
 * the setter, write the same raw number into the field as scene data would, and read the getter
 * after each. Two further tests cover repeated small steps and a range that narrows later.
 */
#include "engine/reflection/Describer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <limits>

using engine::Image;
using engine::Slider;

namespace {

// NaN answers false to both < and >, so a limit made of those two comparisons would let it
// through. The tables expect the lower end instead: 0 for an image, 1 for a slider from 1 to 100.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Writes one float field by name, as the scene loader does.
class FloatWriter final : public engine::Describer {
public:
    FloatWriter(std::string_view name, float value) : name_(name), value_(value) {}

protected:
    // A field with another name, or one not held as float*, is left alone. std::get_if returns a
    // pointer to the stored float*, hence the double dereference, and the write lands in the field
    // without passing a setter.
    void visitField(std::string_view name, engine::FieldValue field) override {
        if (name != name_) return;
        if (float** target = std::get_if<float*>(&field)) **target = value_;
    }

private:
    std::string_view name_;
    float value_;
};

// A started scene with one panel to put widgets on.
class PanelWorld {
public:
    PanelWorld() {
        world.start([this](engine::Scene& s) { panel = &s.createObject("Panel"); });
    }
    template <class Widget> Widget& add() { return panel->addComponent<Widget>(); }

private:
    TestWorld world;
    engine::SceneObject* panel = nullptr;
};

struct FillCase {
    float amount;
    float expected;
    friend std::ostream& operator<<(std::ostream& out, const FillCase& c) {
        return out << c.amount;
    }
};

class FillAmount : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillAmount, staysWithinZeroAndOne) {
    PanelWorld panel;
    Image& bar = panel.add<Image>();
    bar.setFillAmount(GetParam().amount);
    EXPECT_EQ(bar.fillAmount(), GetParam().expected);
    FloatWriter("fillAmount", GetParam().amount).describe(bar);
    EXPECT_EQ(bar.fillAmount(), GetParam().expected) << "as written in a scene file";
}

INSTANTIATE_TEST_SUITE_P(Amounts, FillAmount,
                         ::testing::Values(FillCase{0.3f, 0.3f}, FillCase{0.0f, 0.0f},
                                           FillCase{1.0f, 1.0f}, FillCase{-0.5f, 0.0f},
                                           FillCase{1.7f, 1.0f}, FillCase{kNaN, 0.0f},
                                           FillCase{kInfinity, 1.0f}, FillCase{-kInfinity, 0.0f}),
                         [](const auto& c) { return numberName(c.param.amount); });

TEST(FillAmountSteps, twentyStepsOfFiveHundredthsFillTheBarExactly) {
    PanelWorld panel;
    Image& bar = panel.add<Image>();
    bar.setFillAmount(0.0f);
    // The limited value is read back before each addition, so rounding errors carry over from step
    // to step.
    for (int step = 0; step < 20; ++step)
        bar.setFillAmount(bar.fillAmount() + 0.05f);
    EXPECT_EQ(bar.fillAmount(), 1.0f) << "the float sum overshoots 1 and the clamp makes it exact";
}

struct SliderCase {
    float minValue;
    float maxValue;
    float value;
    float expected;
    friend std::ostream& operator<<(std::ostream& out, const SliderCase& c) {
        return out << c.value << " in " << c.minValue << ".." << c.maxValue;
    }
};

class SliderValue : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderValue, staysWithinItsRange) {
    const SliderCase c = GetParam();
    PanelWorld panel;
    Slider& slider = panel.add<Slider>();
    slider.minValue = c.minValue;
    slider.maxValue = c.maxValue;
    slider.setValue(c.value);
    EXPECT_EQ(slider.value(), c.expected);
    FloatWriter("value", c.value).describe(slider);
    EXPECT_EQ(slider.value(), c.expected) << "as written in a scene file";
}

// The 10 to 0 cases give the ends in reverse: 12 becomes 10 and 5 stays 5, so the larger end is
// the upper limit whichever field holds it. Raising to minValue first would turn 5 into 10.
INSTANTIATE_TEST_SUITE_P(
    Ranges, SliderValue,
    ::testing::Values(SliderCase{0.0f, 1.0f, 0.4f, 0.4f}, SliderCase{0.0f, 1.0f, 1.5f, 1.0f},
                      SliderCase{0.0f, 1.0f, -2.0f, 0.0f}, SliderCase{1.0f, 100.0f, 50.0f, 50.0f},
                      SliderCase{1.0f, 100.0f, 0.0f, 1.0f}, SliderCase{1.0f, 100.0f, kNaN, 1.0f},
                      SliderCase{10.0f, 0.0f, 12.0f, 10.0f}, SliderCase{10.0f, 0.0f, 5.0f, 5.0f}),
    [](const auto& c) {
        return fmt::format("{}In{}To{}", numberName(c.param.value), numberName(c.param.minValue),
                           numberName(c.param.maxValue));
    });

TEST(SliderRange, narrowingTheRangePullsTheValueIn) {
    PanelWorld panel;
    Slider& slider = panel.add<Slider>();
    slider.maxValue = 100.0f;
    slider.setValue(50.0f);
    slider.maxValue = 10.0f;
    // No setValue follows the new limit, so the 50 set above has to read as 10 through the limit
    // alone.
    EXPECT_EQ(slider.value(), 10.0f);
}

} // namespace
