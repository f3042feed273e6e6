#pragma once

#include "engine/math/Math.h"
#include "engine/refusal/Refusal.h"

#include <string>

namespace render {

// One linked GL program from a vertex and a fragment shader.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Links the program, or refuses with the compiler's or linker's first line, naming `name`.
    engine::Refusal build(const std::string& name, const char* vertex, const char* fragment);
    void use() const;

    void set(const char* uniform, const engine::Vec2& value) const;
    void set(const char* uniform, const engine::Vec3& value) const;
    void set(const char* uniform, const glm::mat4& value) const;
    void set(const char* uniform, int value) const;
    void set(const char* uniform, float value) const;

private:
    unsigned program_ = 0;
};

} // namespace render
