// A start reads the navigation meshes the build wrote, but a file there can
// be cut short, overwritten or left by another build. Whatever the bytes, a
// read refuses them with a reason, or gives a mesh that answers a query: the
// input overwrites a good mesh file from the offset its first four bytes give.

#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshFile.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshKey.h"
#include "engine/navigation/NavMeshSettings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A floor with a wall across it, written as the build writes a scene's mesh.
struct Room {
    engine::NavMeshGeometry geometry{{
        {{0, -0.1f, 0}, engine::kIdentity, {5, 0.1f, 5}},
        {{-1, 1, 0}, engine::kIdentity, {3, 1, 0.1f}},
    }};
    engine::NavMeshSettings settings;
    engine::NavMeshKey key = engine::NavMeshKey::of(geometry, settings);
    fs::path file = fs::temp_directory_path() /
                    ("sneakout-navmesh-fuzz-" + std::to_string(::getpid()) + ".bin");
    std::string bytes;

    Room() {
        engine::Refusal refusal = engine::Refusal::none();
        const auto mesh = engine::NavMeshBuilder::build(geometry, settings, refusal);
        if (!mesh || engine::NavMeshFile::write(file, key, *mesh)) std::abort();
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ~Room() { fs::remove(file); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Room room;
    std::string bytes = room.bytes;
    if (size < 4) {
        bytes.assign(reinterpret_cast<const char*>(data), size);
    } else {
        std::uint32_t offset = 0;
        std::memcpy(&offset, data, 4);
        bytes.replace(offset % (bytes.size() + 1), size - 4,
                      reinterpret_cast<const char*>(data + 4), size - 4);
    }
    std::ofstream(room.file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    engine::Refusal refusal = engine::Refusal::none();
    const auto mesh = engine::NavMeshFile::read(room.file, room.key, refusal);
    if (!mesh) {
        if (refusal.reason().empty()) std::abort();
        return 0;
    }
    if (!mesh->nearest({2, 0, 2}, {0.5f, 0.5f, 0.5f})) std::abort();
    return 0;
}
