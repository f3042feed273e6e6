/*
 * Enters each shipped scene named by the test parameter, walks its objects and checks the click
 * bindings of the buttons found there. A binding passes when its target is set and has the named
 * operation and, for SceneLoader, when its argument is a scene known to the scene manager. Faults
 * are gathered as text with the object's path and judged together at the end.
 */
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/reflection/Operations.h"
#include "engine/ui/Button.h"
#include "support/CaseName.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class ShippedButtons : public ::testing::TestWithParam<const char*> {};

// Every button of a shipped scene calls operations its targets have, and a
// button that loads a scene by name names one of the build.
TEST_P(ShippedButtons, callOperationsThatExistAndLoadScenesOfTheBuild) {
    TestWorld world;
    ShippedGame shipped(world);
    shipped.enter(GetParam());
    std::vector<std::string> wrong;
    for (const auto& object : world.scene().objects()) {
        const auto* button = object->getComponent<engine::Button>();
        if (!button) continue;
        for (const engine::OperationBinding& binding : button->onClick) {
            const std::string where = object->path() + ": " + binding.operation;
            // The null test must stay first, because the lookup dereferences the target.
            if (!binding.target || !engine::Operations::find(*binding.target, binding.operation))
                wrong.push_back(where + " has no target with that operation");
            else if (binding.operation == "SceneLoader" &&
                     !world.engine().scenes().contains(binding.argument))
                wrong.push_back(where + " loads \"" + binding.argument + "\", not in the build");
        }
    }
    // Comparing with an empty list makes a failure print the gathered messages, not just their
    // number.
    EXPECT_EQ(wrong, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShippedButtons,
                         ::testing::Values("Title", "LoadScene", "MainMenuSelection",
                                           "CharacterSelection", "GamePlay", "PunishmentLevel"),
                         CaseName());

} // namespace
