/*
 * Presses the gun button three times and checks that the gun and shoot button trade places with
 * the crosshair and crouch button; odd presses, counted from 1, leave the gun out.
 */
#include "game/level/GameControll.h"
#include "game/support/HouseLevel.h"

namespace {

TEST_F(HouseTest, gunButtonSwapsGunAndShootButtonWithCrosshairAndCrouch) {
    startHouse();
    for (int press = 1; press <= 3; ++press) {
        house.control->Pick_Gun();
        const bool gunOut = press % 2 == 1;
        EXPECT_EQ(house.gun->activeSelf(), gunOut) << "press " << press;
        EXPECT_EQ(house.shootButton->activeSelf(), gunOut) << "press " << press;
        EXPECT_EQ(house.dot->activeSelf(), !gunOut) << "press " << press;
        EXPECT_EQ(house.crouchButton->activeSelf(), !gunOut) << "press " << press;
    }
}

} // namespace
