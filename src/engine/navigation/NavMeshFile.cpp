/*
 * Stores a mesh as a fixed header, then the words of its key, then Detour's raw bytes. Reading
 * checks the header, the file's length, the whole key and the checksum, in that order, and only
 * then copies the mesh out for DetourMesh. Each check relies on those before it to know that the
 * bytes it looks at are there.
 */
#include "engine/navigation/NavMeshFile.h"

#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMeshKey.h"
#include "engine/platform/TextFile.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <recastnavigation/DetourAlloc.h>
#include <span>
#include <string>

namespace engine {

namespace {

// Our own layout, so a mesh from an older build of the game is refused, not misread.
constexpr std::uint32_t kFormat = 1;
constexpr std::array<char, 8> kMagic{'s', 'n', 'e', 'a', 'k', 'n', 'a', 'v'};
// A house mesh is a few hundred KiB.
constexpr std::size_t kMaxBytes = 64u << 20;

// Copied to and from the file as it lies in memory, so the order and size of the fields are the
// format, in the machine's own byte order. A change here calls for a new kFormat.
struct Header {
    std::array<char, 8> magic;
    std::uint32_t format;
    std::uint32_t detourVersion;
    std::uint32_t keyWords;
    std::uint32_t meshBytes;
    std::uint64_t checksum;
};
// 8 + 4 * 4 + 8 = 32, so there is no padding whose bytes would be left to chance.
static_assert(sizeof(Header) == 32);

// The key's hash is fed into the mesh's, so one number covers both. The header is not covered;
// checkHeader looks at its fields instead.
std::uint64_t checksumOf(std::span<const std::uint32_t> key, std::span<const unsigned char> mesh) {
    return fnv1a(mesh.data(), mesh.size(), fnv1a(key.data(), key.size_bytes()));
}

Refusal checkHeader(const Header& header, std::size_t size, const NavMeshKey& key) {
    if (header.magic != kMagic) return Refusal("not a navigation mesh file");
    if (header.format != kFormat || header.detourVersion != DT_NAVMESH_VERSION)
        return Refusal(fmt::format("made by another version (format {}, Detour {})", header.format,
                                   header.detourVersion));
    // Widened before multiplying, so a large count does not wrap at 32 bits. Ten key words and
    // 1000 mesh bytes make 32 + 40 + 1000 = 1072.
    const std::size_t expected =
        sizeof(Header) + std::size_t{header.keyWords} * sizeof(std::uint32_t) + header.meshBytes;
    if (size != expected)
        return Refusal(fmt::format("{} bytes where the header counts {}", size, expected));
    // Once the counts agree, read can compare the key's full length without running past the file.
    if (header.keyWords != key.words.size()) return Refusal("built from other boxes or settings");
    return Refusal::none();
}

} // namespace

std::filesystem::path NavMeshFile::path(const std::filesystem::path& folder,
                                        const NavMeshKey& key) {
    // The name holds only a hash, which two keys could share, so read compares the key itself.
    return folder / fmt::format("{:016x}.bin", key.hash());
}

std::unique_ptr<DetourMesh> NavMeshFile::read(const std::filesystem::path& file,
                                              const NavMeshKey& key, Refusal& refusal) {
    std::string bytes;
    refusal = TextFile::read(file, kMaxBytes, bytes);
    if (refusal) return nullptr;
    Header header{};
    if (bytes.size() < sizeof(Header)) {
        refusal = Refusal("shorter than its header");
        return nullptr;
    }
    // Copied out because the string's bytes need not be aligned for a Header.
    std::memcpy(&header, bytes.data(), sizeof(Header));
    refusal = checkHeader(header, bytes.size(), key);
    if (refusal) return nullptr;
    const char* keyBytes = bytes.data() + sizeof(Header);
    const std::size_t keySize = key.words.size() * sizeof(std::uint32_t);
    if (std::memcmp(keyBytes, key.words.data(), keySize) != 0) {
        refusal = Refusal("built from other boxes or settings");
        return nullptr;
    }
    const auto* mesh = reinterpret_cast<const unsigned char*>(keyBytes + keySize);
    if (checksumOf(key.words, {mesh, header.meshBytes}) != header.checksum) {
        refusal = Refusal("damaged: its checksum does not match");
        return nullptr;
    }
    // `bytes` is gone on return, so the mesh needs its own copy. It comes from dtAlloc because
    // Detour releases tile data it owns with dtFree.
    auto* data = static_cast<unsigned char*>(dtAlloc(header.meshBytes, DT_ALLOC_PERM));
    if (!data) {
        refusal = Refusal("out of memory for the navigation mesh");
        return nullptr;
    }
    std::memcpy(data, mesh, header.meshBytes);
    return DetourMesh::create(data, static_cast<int>(header.meshBytes), refusal);
}

Refusal NavMeshFile::write(const std::filesystem::path& file, const NavMeshKey& key,
                           const DetourMesh& mesh) {
    const std::span<const unsigned char> bytes = mesh.bytes();
    const Header header{kMagic,
                        kFormat,
                        DT_NAVMESH_VERSION,
                        static_cast<std::uint32_t>(key.words.size()),
                        static_cast<std::uint32_t>(bytes.size()),
                        checksumOf(key.words, bytes)};
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof(header));
    out.write(reinterpret_cast<const char*>(key.words.data()),
              static_cast<std::streamsize>(key.words.size() * sizeof(std::uint32_t)));
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows up in the test below. Stream
    // errors stick, so that one test also covers the opening and all three writes.
    out.close();
    if (!out) return Refusal(fmt::format("cannot write {}", file.string()));
    return Refusal::none();
}

} // namespace engine
