#pragma once

#include <string>
#include <string_view>

namespace render {

// The shaders are written in OpenGL 3.3's language. OpenGL ES 3.0 (WebGL 2)
// reads the same text under its own version line, with the precisions it
// asks for declared: the source as ES reads it. A source without the 3.3
// version line is given back as it is.
std::string esFlavour(std::string_view source);

} // namespace render
