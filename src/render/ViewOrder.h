#pragma once

#include "engine/math/Math.h"
#include "render/MeshBuilder.h"
#include "render/ViewVolume.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace render {

// Where one view's share of a batch lies in the indices it drew: those that
// cross the near or the far plane first, then the others.
struct IndexRuns {
    std::size_t first = 0;
    std::size_t clipped = 0;
    std::size_t count = 0;
};

// The opaque triangles of a batch in the order a view draws them. What lies
// wholly outside the view is left out and the rest comes nearest first, so
// that the depth test turns away what lies behind before it is shaded. The
// triangles that cross the near or the far plane go in a draw of their own:
// a software rasteriser clips every triangle of a draw the slow way once one
// of them needs it.
class ViewOrder {
public:
    // The triangles from `first` up to `last`, in pairs: a tile of a face.
    void build(const std::vector<SceneVertex>& vertices, std::size_t first, std::size_t last);

    // Appends this view's indices to `indices`.
    IndexRuns order(const ViewVolume& view, const engine::Vec3& eye,
                    std::vector<std::uint32_t>& indices);

private:
    // A few triangles side by side and the sphere round them.
    struct Patch {
        engine::Vec3 center;
        float radius;
        std::uint32_t first;
        std::uint32_t count;
    };

    std::vector<Patch> patches_;
    // Each seen patch's squared distance from the eye, by kind; kept from
    // frame to frame for their room.
    std::vector<std::pair<float, std::uint32_t>> clipped_;
    std::vector<std::pair<float, std::uint32_t>> whole_;
};

} // namespace render
