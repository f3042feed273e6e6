#pragma once

#include "engine/math/Math.h"

#include <vector>

// A house-sized floor plan: a grid of 5 m rooms with 2.6 m walls, a 1 m door
// in the middle of every inner wall, and a bed and a table in each room.
struct PlanBox {
    engine::Vec3 centre;
    engine::Vec3 size;
};

inline std::vector<PlanBox> housePlan(int columns = 4, int rows = 2) {
    constexpr float kRoom = 5.0f;
    constexpr float kHeight = 2.6f;
    constexpr float kThickness = 0.15f;
    constexpr float kDoor = 1.0f;
    const float width = columns * kRoom;
    const float depth = rows * kRoom;
    std::vector<PlanBox> boxes{{{width / 2, -0.1f, depth / 2}, {width, 0.2f, depth}}};
    const float y = kHeight / 2;
    // The outer walls, closed.
    boxes.push_back({{width / 2, y, 0}, {width, kHeight, kThickness}});
    boxes.push_back({{width / 2, y, depth}, {width, kHeight, kThickness}});
    boxes.push_back({{0, y, depth / 2}, {kThickness, kHeight, depth}});
    boxes.push_back({{width, y, depth / 2}, {kThickness, kHeight, depth}});
    // Inner walls: each room side is two pieces with the door between them.
    const float piece = (kRoom - kDoor) / 2;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const float x = c * kRoom;
            const float z = r * kRoom;
            if (r > 0) {
                boxes.push_back({{x + piece / 2, y, z}, {piece, kHeight, kThickness}});
                boxes.push_back({{x + kRoom - piece / 2, y, z}, {piece, kHeight, kThickness}});
            }
            if (c > 0) {
                boxes.push_back({{x, y, z + piece / 2}, {kThickness, kHeight, piece}});
                boxes.push_back({{x, y, z + kRoom - piece / 2}, {kThickness, kHeight, piece}});
            }
            boxes.push_back({{x + 1.2f, 0.25f, z + 1.5f}, {1.4f, 0.5f, 2.0f}});
            boxes.push_back({{x + 3.5f, 0.375f, z + 3.2f}, {1.2f, 0.75f, 0.8f}});
        }
    }
    return boxes;
}
