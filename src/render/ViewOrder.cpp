/*
 * Cuts a batch's triangles into small patches with bounding spheres, then lists for each view the
 * vertex indices to draw. build must run again when the vertices change, as order reads only the
 * stored patches and can serve several views from them.
 */
#include "render/ViewOrder.h"

#include <algorithm>

namespace render {

namespace {

// Two triangles: the tile of a face, or a step round a curved surface.
constexpr std::size_t kPatchVertices = 6;

} // namespace

void ViewOrder::build(const std::vector<SceneVertex>& vertices, std::size_t first,
                      std::size_t last) {
    patches_.clear();
    for (std::size_t start = first; start < last; start += kPatchVertices) {
        // The last patch may be short: 15 vertices from 0 give patches of 6, 6 and 3.
        const std::size_t end = std::min(start + kPatchVertices, last);
        engine::Vec3 low = vertices[start].position;
        engine::Vec3 high = low;
        for (std::size_t i = start; i < end; ++i) {
            low = glm::min(low, vertices[i].position);
            high = glm::max(high, vertices[i].position);
        }
        patches_.push_back({(low + high) * 0.5f, glm::length(high - low) * 0.5f,
                            static_cast<std::uint32_t>(start),
                            static_cast<std::uint32_t>(end - start)});
    }
}

IndexRuns ViewOrder::order(const ViewVolume& view, const engine::Vec3& eye,
                           std::vector<std::uint32_t>& indices) {
    clipped_.clear();
    whole_.clear();
    for (std::uint32_t i = 0; i < patches_.size(); ++i) {
        const Patch& patch = patches_[i];
        if (view.outside(patch.center, patch.radius)) continue;
        // Squared distances sort as the distances do, without a square root.
        const engine::Vec3 away = patch.center - eye;
        auto& kind = view.crossesEnds(patch.center, patch.radius) ? clipped_ : whole_;
        kind.emplace_back(glm::dot(away, away), i);
    }
    IndexRuns runs{indices.size(), 0, 0};
    // The clipped patches must come first, since runs.clipped is taken right after them. If
    // indices already holds 100 entries and 12 clipped and 30 whole ones follow, the runs are
    // first 100, clipped 12, count 42.
    for (auto* kind : {&clipped_, &whole_}) {
        std::sort(kind->begin(), kind->end());
        for (const auto& [distance, index] : *kind) {
            const Patch& patch = patches_[index];
            for (std::uint32_t k = 0; k < patch.count; ++k)
                indices.push_back(patch.first + k);
        }
        if (kind == &clipped_) runs.clipped = indices.size() - runs.first;
    }
    runs.count = indices.size() - runs.first;
    return runs;
}

} // namespace render
