/*
 * Keeps a mesh in three OpenGL objects: the constructor records the vertex layout in a vertex
 * array, the uploads replace buffer contents, and the draws bind that array and issue one call.
 * Construction, use and destruction all need the GL context current.
 */
#include "render/GpuMesh.h"

#include "render/GlCheck.h"

#include <epoxy/gl.h>

namespace render {

GpuMesh::GpuMesh(std::size_t stride, std::initializer_list<VertexAttribute> attributes,
                 Primitive primitive)
    : stride_(stride), primitive_(primitive) {
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &buffer_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(array_);
    // Each `glVertexAttribPointer` below captures the buffer bound at that moment, and the element
    // binding is stored in the bound vertex array, so these binds come first.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    // Locations follow the order of the list, from 0, and the shader's inputs must match.
    GLuint index = 0;
    for (const VertexAttribute& attribute : attributes) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, attribute.components, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.offset));
        ++index;
    }
    glBindVertexArray(0);
    glCheck("GpuMesh");
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &array_);
}

void GpuMesh::upload(const void* vertices, std::size_t count, bool stream) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * stride_), vertices,
                 stream ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    // Remembered for the `draw` without arguments; an upload of 0 vertices makes it draw nothing.
    count_ = count;
    glCheck("GpuMesh::upload");
}

void GpuMesh::uploadIndices(const std::uint32_t* indices, std::size_t count) {
    // The element buffer is the vertex array's own binding.
    glBindVertexArray(array_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(std::uint32_t)),
                 indices, GL_STREAM_DRAW);
    glBindVertexArray(0);
    glCheck("GpuMesh::uploadIndices");
}

bool GpuMesh::drawIndexed(std::size_t first, std::size_t count) const {
    if (count == 0) return false;
    glBindVertexArray(array_);
    // GL takes the start as a byte offset into the element buffer: `first` 6 becomes 24.
    glDrawElements(primitive_ == Primitive::Lines ? GL_LINES : GL_TRIANGLES,
                   static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
    glBindVertexArray(0);
    glCheck("GpuMesh::drawIndexed");
    return true;
}

bool GpuMesh::draw(std::size_t first, std::size_t count) const {
    if (count == 0) return false;
    glBindVertexArray(array_);
    glDrawArrays(primitive_ == Primitive::Lines ? GL_LINES : GL_TRIANGLES,
                 static_cast<GLint>(first), static_cast<GLsizei>(count));
    glBindVertexArray(0);
    glCheck("GpuMesh::draw");
    return true;
}

} // namespace render
