/*
 * Swaps the version line at the head of a shader's source and leaves the rest as it is.
 */
#include "render/ShaderFlavour.h"

namespace render {

namespace {

constexpr std::string_view kDesktopVersion = "#version 330 core\n";
constexpr std::string_view kEsPreamble = "#version 300 es\n"
                                         "precision highp float;\n"
                                         "precision highp int;\n"
                                         "precision highp sampler2DArray;\n";

} // namespace

std::string esFlavour(std::string_view source) {
    // The match is exact and at the very start: even a blank line before it leaves the source
    // unchanged.
    if (!source.starts_with(kDesktopVersion)) return std::string(source);
    return std::string(kEsPreamble).append(source.substr(kDesktopVersion.size()));
}

} // namespace render
