#pragma once

#include "engine/Engine.h"
#include "engine/object/SceneManager.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

// Starts the scene a bench runs in. A refused scene would leave nothing to
// time, so the bench stops with the reason rather than print a fast nothing.
inline void startScene(engine::Engine& engine, std::string_view name) {
    if (const engine::Refusal refusal = engine.scenes().startNow(name)) {
        std::fprintf(stderr, "%s\n", refusal.reason().c_str());
        std::exit(1);
    }
}
