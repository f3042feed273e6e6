/*
 * Checks which parts of a scene are drawn and in what order, by arithmetic alone and with no
 * graphics context. Spheres are tried against a view volume first; then squares laid out in a
 * vertex list go through ViewOrder, and the indices it writes show what was kept and in which
 * order.
 */
#include "render/ViewOrder.h"

#include "support/CaseName.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using engine::Vec3;

namespace {

// The eye at the origin looking along z, as the house's camera sees.
glm::mat4 viewFromOrigin() {
    // The view is 70 degrees high, with its ends at 0.3 and 100. Ten metres ahead it reaches 7.0
    // up and 12.4 to each side, so the sphere at x = -16 with radius 4 reaches in and the one at x
    // = -50 does not.
    return glm::perspectiveLH_NO(glm::radians(70.0f), 16.0f / 9.0f, 0.3f, 100.0f) *
           glm::lookAtLH(Vec3(0.0f), Vec3(0, 0, 1), Vec3(0, 1, 0));
}

struct Sphere {
    const char* name;
    Vec3 center;
    float radius;
    bool outside;
    // True where the sphere cuts the near or the far plane. One wholly beyond either is outside
    // and does not cross.
    bool crossesEnds;
};

class ViewVolumeSpheres : public ::testing::TestWithParam<Sphere> {};

TEST_P(ViewVolumeSpheres, areSeenAndClippedWhereTheyLie) {
    const Sphere& sphere = GetParam();
    const render::ViewVolume view(viewFromOrigin());
    EXPECT_EQ(view.outside(sphere.center, sphere.radius), sphere.outside);
    EXPECT_EQ(view.crossesEnds(sphere.center, sphere.radius), sphere.crossesEnds);
    // A volume made without a matrix leaves nothing out.
    EXPECT_FALSE(render::ViewVolume().outside(sphere.center, sphere.radius));
}

INSTANTIATE_TEST_SUITE_P(
    ViewVolume, ViewVolumeSpheres,
    ::testing::Values(Sphere{"ahead", {0, 0, 10}, 0.5f, false, false},
                      Sphere{"round the eye", {0, 0, 0}, 1.0f, false, true},
                      Sphere{"behind the eye", {0, 0, -5}, 1.0f, true, false},
                      Sphere{"across the far plane", {0, 0, 100}, 2.0f, false, true},
                      Sphere{"beyond the far plane", {0, 0, 120}, 2.0f, true, false},
                      Sphere{"left of the view", {-50, 0, 10}, 1.0f, true, false},
                      Sphere{"above the view", {0, 30, 10}, 1.0f, true, false},
                      Sphere{"reaching in from the left", {-16, 0, 10}, 4.0f, false, false}),
    CaseName());

// A square of `side` metres facing the eye, its middle at `center`.
void addSquare(std::vector<render::SceneVertex>& vertices, const Vec3& center, float side) {
    const float h = side * 0.5f;
    // Two triangles of three vertices each with none shared, so the squares start at vertices 0,
    // 6, 12 and so on.
    for (const auto& [x, y] : {std::pair{-h, -h}, {h, -h}, {h, h}, {-h, -h}, {h, h}, {-h, h}})
        vertices.push_back({center + Vec3(x, y, 0.0f), Vec3(0, 0, -1), engine::Color(1.0f), 0.0f,
                            engine::Vec2(0.0f), -1.0f});
}

// The first vertex of each drawn square, in the order drawn.
std::vector<std::uint32_t> squaresOf(const std::vector<std::uint32_t>& indices, std::size_t first) {
    std::vector<std::uint32_t> starts;
    // Six indices make one square, and the first of them tells which square it is.
    for (std::size_t i = first; i < indices.size(); i += 6)
        starts.push_back(indices[i]);
    return starts;
}

TEST(ViewOrder, drawsWhatTheViewHoldsNearestFirstAndLeavesOutTheRest) {
    std::vector<render::SceneVertex> vertices;
    for (const float z : {20.0f, 5.0f, -5.0f, 12.0f, 150.0f})
        addSquare(vertices, Vec3(0, 0, z), 1.0f);
    render::ViewOrder order;
    order.build(vertices, 0, vertices.size());
    // Indices already in the list must stay: the new ones go after these three, so the run starts
    // at 3.
    std::vector<std::uint32_t> indices{7, 7, 7};
    const render::IndexRuns runs =
        order.order(render::ViewVolume(viewFromOrigin()), Vec3(0.0f), indices);
    EXPECT_EQ(runs.first, 3u);
    EXPECT_EQ(runs.clipped, 0u);
    EXPECT_EQ(runs.count, 18u);
    // The squares at 20, 5 and 12 metres start at vertices 0, 6 and 18, so nearest first is 6, 18,
    // 0. Those at -5 and 150 are left out.
    EXPECT_EQ(squaresOf(indices, 3), (std::vector<std::uint32_t>{6, 18, 0}));
}

// The floor under the eye reaches behind it and is clipped; the wall ahead is not.
TEST(ViewOrder, drawsWhatCrossesTheNearPlaneInARunOfItsOwnFirst) {
    std::vector<render::SceneVertex> vertices;
    addSquare(vertices, Vec3(0, 0, 8), 2.0f);
    addSquare(vertices, Vec3(0, -1, 0), 6.0f);
    // Not counted in: the batch's other side, drawn in another pass.
    addSquare(vertices, Vec3(0, 0, 2), 1.0f);
    render::ViewOrder order;
    // Twelve vertices take in the first two squares only.
    order.build(vertices, 0, 12);
    std::vector<std::uint32_t> indices;
    const render::IndexRuns runs =
        order.order(render::ViewVolume(viewFromOrigin()), Vec3(0.0f), indices);
    EXPECT_EQ(runs.clipped, 6u);
    // The count includes the clipped run: 6 indices for the floor and 6 for the wall.
    EXPECT_EQ(runs.count, 12u);
    EXPECT_EQ(squaresOf(indices, 0), (std::vector<std::uint32_t>{6, 0}));
}

} // namespace
