#pragma once

#include "engine/EngineComponents.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/SceneFile.h"
#include "engine/reflection/ComponentRegistry.h"
#include "engine/reflection/Describer.h"
#include "support/TestWorld.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A record as lists and fields hold them.
struct Stop {
    std::string label;
    int order = 0;
    void describe(engine::Describer& d) {
        d.field("label", label);
        d.field("order", order);
    }
};

// One field of every kind a scene file can fill.
class Everything : public engine::Component {
public:
    int count = 0;
    float speed = 0.0f;
    bool flag = false;
    std::string label;
    engine::Vec3 offset{0.0f};
    engine::Quat turn = engine::kIdentity;
    engine::Color tint{1.0f};
    const engine::AudioClip* clip = nullptr;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<Everything> peer;
    std::vector<int> numbers;
    std::vector<engine::Ref<engine::SceneObject>> targets;
    std::vector<Stop> stops;
    Stop home;

    static inline int awakened = 0;

    void describe(engine::Describer& d) override {
        d.field("count", count);
        d.field("speed", speed);
        d.field("flag", flag);
        d.field("label", label);
        d.field("offset", offset);
        d.field("turn", turn);
        d.field("tint", tint);
        d.field("clip", clip);
        d.field("target", target);
        d.field("peer", peer);
        d.field("numbers", numbers);
        d.field("targets", targets);
        d.field("stops", stops);
        d.field("home", home);
    }

protected:
    void awake() override { ++awakened; }
};

// Fits a reference to Everything but is named apart from it.
class Special : public Everything {};

class Marker : public engine::Component {};

// A fresh world whose scene files are written into its temporary folder.
class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& registry = engine::ComponentRegistry::instance();
        engine::registerEngineComponents(registry);
        registry.add<Everything>("Everything");
        registry.add<Special>("Special");
        registry.add<Marker>("Marker");
        Everything::awakened = 0;
        world.engine().audio().addClip("Door", 1.5f);
    }

    std::filesystem::path write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = world.dataDir() / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }
    // Registers `name` as a scene built from the file `name`.json holding `text`.
    void addSceneFile(const std::string& name, const std::string& text) {
        const std::filesystem::path file = write(name + ".json", text);
        world.engine().scenes().add(
            name, [file](engine::Scene& scene) { return engine::SceneFile::build(file, scene); });
    }
    // Builds `text` as "Level.json" into a scene that is never started; the
    // reason it was refused, empty when it was not.
    std::string refusal(const std::string& text) {
        engine::Scene scene(world.engine(), "Level", 0);
        return engine::SceneFile::build(write("Level.json", text), scene).reason();
    }

    TestWorld world;
};
