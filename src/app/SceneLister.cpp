/*
 * Both listings install a SceneProbe over the assets directory first. A refusal is printed to err
 * and gives kExitRefused; otherwise the lines go to out, which is flushed before kExitOk is
 * returned.
 */
#include "app/SceneLister.h"

#include "app/ExitStatus.h"
#include "app/SceneProbe.h"
#include "engine/object/Component.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/ComponentRegistry.h"

#include <fmt/format.h>

namespace app {

int SceneLister::run(std::string_view scene, const std::filesystem::path& assetsDir, std::FILE* out,
                     std::FILE* err) {
    SceneProbe probe(assetsDir);
    engine::Refusal refusal = probe.install();
    // Declared after probe so that it is destroyed first: the scene is built on the probe's
    // engine.
    std::unique_ptr<engine::Scene> built;
    if (!refusal) built = probe.build(scene, refusal);
    // Null after a refused install, which skips the build, or after a refused build; refusal holds
    // the reason either way. Nothing has gone to out yet.
    if (!built) {
        fmt::print(err, "{}\n", refusal.reason());
        return kExitRefused;
    }
    const auto& registry = engine::ComponentRegistry::instance();
    for (const auto& object : built->objects()) {
        const std::string path = object->path();
        fmt::print(out, "{}\n", path);
        for (const auto& component : object->components())
            fmt::print(out, "{}#{}\n", path, registry.nameOf(*component));
    }
    std::fflush(out);
    return kExitOk;
}

int SceneLister::listBuild(const std::filesystem::path& assetsDir, std::FILE* out, std::FILE* err) {
    SceneProbe probe(assetsDir);
    if (const engine::Refusal refusal = probe.install()) {
        fmt::print(err, "{}\n", refusal.reason());
        return kExitRefused;
    }
    for (const std::string& name : probe.names())
        fmt::print(out, "{}\n", name);
    std::fflush(out);
    return kExitOk;
}

} // namespace app
