#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace render {

// One float attribute of a vertex: its component count and byte offset.
struct VertexAttribute {
    int components;
    std::size_t offset;
};

// Triangles (or lines) on the GPU: a vertex array and its buffer, filled
// whole at once, and indices into them that may change more often.
class GpuMesh {
public:
    enum class Primitive { Triangles, Lines };

    GpuMesh(std::size_t stride, std::initializer_list<VertexAttribute> attributes,
            Primitive primitive = Primitive::Triangles);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // `count` vertices of the stride given; `stream` for data that changes every frame.
    void upload(const void* vertices, std::size_t count, bool stream);
    // One draw call; none when the mesh is empty. Whether it drew.
    bool draw() const { return draw(0, count_); }
    // The `count` vertices from `first` alone.
    bool draw(std::size_t first, std::size_t count) const;
    std::size_t vertexCount() const { return count_; }
    // Indices into the vertices, in the order `drawIndexed` takes them.
    void uploadIndices(const std::uint32_t* indices, std::size_t count);
    // The `count` indices from `first`, one draw call; none when `count` is 0.
    bool drawIndexed(std::size_t first, std::size_t count) const;

private:
    unsigned array_ = 0;
    unsigned buffer_ = 0;
    unsigned indices_ = 0;
    std::size_t stride_;
    Primitive primitive_;
    std::size_t count_ = 0;
};

} // namespace render
