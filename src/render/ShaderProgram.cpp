/*
 * Compiles and links a vertex and a fragment shader into one GL program and sets its uniforms. In
 * build an empty reason stands for success, and each step runs only while it is still empty; the
 * first failure becomes the text of the refusal. The setters write to whichever program is
 * current, so use has to come before them.
 */
#include "render/ShaderProgram.h"

#include "render/GlCheck.h"
#include "render/ShaderFlavour.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

namespace render {

namespace {

// The first line of a shader's or program's log.
template <class GetLength, class GetLog>
std::string firstLogLine(unsigned object, GetLength getLength, GetLog getLog) {
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    // At least one character long, so that an empty log still gives a string that build does not
    // take for success.
    std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    getLog(object, length, nullptr, text.data());
    return text.substr(0, text.find_first_of("\n\r"));
}

std::string compile(unsigned shader, const char* source) {
#ifdef __EMSCRIPTEN__
    // Kept in a local of the whole function because source points into it until glShaderSource has
    // copied the text.
    const std::string es = esFlavour(source);
    source = es.c_str();
#endif
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    return ok ? "" : firstLogLine(shader, glGetShaderiv, glGetShaderInfoLog);
}

} // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

engine::Refusal ShaderProgram::build(const std::string& name, const char* vertex,
                                     const char* fragment) {
    const unsigned vertexShader = glCreateShader(GL_VERTEX_SHADER);
    const unsigned fragmentShader = glCreateShader(GL_FRAGMENT_SHADER);
    std::string reason = compile(vertexShader, vertex);
    if (reason.empty()) reason = compile(fragmentShader, fragment);
    if (reason.empty()) {
        program_ = glCreateProgram();
        glAttachShader(program_, vertexShader);
        glAttachShader(program_, fragmentShader);
        glLinkProgram(program_);
        GLint ok = GL_FALSE;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) reason = firstLogLine(program_, glGetProgramiv, glGetProgramInfoLog);
    }
    // Shaders attached to the program are only marked here and go when it does; unattached ones
    // are freed at once.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    glCheck("ShaderProgram::build");
    if (reason.empty()) return engine::Refusal::none();
    return engine::Refusal(fmt::format("the {} shader: {}", name, reason));
}

void ShaderProgram::use() const {
    glUseProgram(program_);
}

void ShaderProgram::set(const char* uniform, const engine::Vec2& value) const {
    // A name the program lacks gives location -1, which GL ignores without an error.
    glUniform2fv(glGetUniformLocation(program_, uniform), 1, glm::value_ptr(value));
}

void ShaderProgram::set(const char* uniform, const engine::Vec3& value) const {
    glUniform3fv(glGetUniformLocation(program_, uniform), 1, glm::value_ptr(value));
}

void ShaderProgram::set(const char* uniform, const glm::mat4& value) const {
    // Not transposed, as glm stores matrices by column, the way GL reads them.
    glUniformMatrix4fv(glGetUniformLocation(program_, uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void ShaderProgram::set(const char* uniform, int value) const {
    // This is also how a sampler is given its texture unit.
    glUniform1i(glGetUniformLocation(program_, uniform), value);
}

void ShaderProgram::set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(program_, uniform), value);
}

} // namespace render
