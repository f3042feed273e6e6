#include "engine/platform/PngFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fmt/format.h>
#include <memory>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

namespace {

// Where the encoder's bytes go, and the first write that failed.
struct PngOutput {
    std::FILE* file;
    int error = 0;
};

void writeBytes(void* context, void* data, int size) {
    auto& output = *static_cast<PngOutput*>(context);
    if (output.error) return;
    if (std::fwrite(data, 1, static_cast<std::size_t>(size), output.file) !=
        static_cast<std::size_t>(size))
        output.error = errno ? errno : EIO;
}

} // namespace

// stb's own file writer reports success whatever the disk did with the bytes;
// each write and the close are checked here instead.
Refusal writePng(const std::filesystem::path& file, int width, int height,
                 const std::vector<std::uint8_t>& pixels) {
    const auto refusal = [&file](int error) {
        return Refusal(
            fmt::format("cannot write the screenshot {}: {}", file.string(), std::strerror(error)));
    };
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> opened(std::fopen(file.c_str(), "wb"),
                                                           &std::fclose);
    if (!opened) return refusal(errno);
    PngOutput output{opened.get()};
    errno = 0;
    if (!stbi_write_png_to_func(&writeBytes, &output, width, height, 4, pixels.data(), width * 4))
        return refusal(output.error ? output.error : EINVAL);
    if (output.error) return refusal(output.error);
    errno = 0;
    if (std::fclose(opened.release()) != 0) return refusal(errno ? errno : EIO);
    return Refusal::none();
}

} // namespace engine
