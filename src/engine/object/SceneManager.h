#pragma once

#include "engine/refusal/Refusal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class SceneObject;
class Systems;

// A scene being loaded in the background; it takes over only once
// `allowActivation` is set.
class SceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowActivation = true;

private:
    friend class SceneManager;
    std::string name_;
    std::unique_ptr<Scene> scene_;
    float progress_ = 0.0f;
    bool done_ = false;
};

// The scenes of the build by name and build index, the running scene, and
// the objects kept across scene switches.
class SceneManager {
public:
    // Fills a new scene, or refuses it.
    using Builder = std::function<Refusal(Scene&)>;

    explicit SceneManager(Systems& engine);
    ~SceneManager();

    // Registers a scene; its build index is the order of registration.
    void add(std::string name, Builder builder);
    bool contains(std::string_view name) const;
    int buildIndexOf(std::string_view name) const;
    std::vector<std::string> names() const;

    Scene* active() const { return active_.get(); }
    // Scenes started so far: a new start of the same scene counts again.
    std::uint64_t startCount() const { return startCount_; }
    Scene& kept() const { return *kept_; }
    // Builds and starts `name` at once, unless it is refused.
    Refusal startNow(std::string_view name);

    // Switches at the end of the frame; false for an unknown scene.
    bool load(std::string_view name);
    bool load(int buildIndex);
    void reload();
    std::shared_ptr<SceneLoad> loadInBackground(std::string_view name);
    void keepAcrossScenes(SceneObject& object);

    // Called by the engine at the end of every frame.
    void endOfFrame();
    template <class F> void forEachScene(F&& f) {
        f(*kept_);
        if (active_) f(*active_);
    }

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    const Entry* find(std::string_view name) const;
    std::unique_ptr<Scene> build(const Entry& entry, Refusal& refusal);
    void activate(std::unique_ptr<Scene> scene);

    Systems& engine_;
    std::vector<Entry> entries_;
    std::unique_ptr<Scene> kept_;
    std::unique_ptr<Scene> active_;
    std::string pending_;
    std::uint64_t startCount_ = 0;
    std::vector<std::shared_ptr<SceneLoad>> backgroundLoads_;
};

} // namespace engine
