/*
 * Registers scene builders and switches between the scenes they make, while a separate kept scene
 * lives through every switch. load() only records a name and loadInBackground() only queues a
 * request; endOfFrame() later does the building and the switch, after destroyed objects are
 * flushed. startNow() takes the same path of build() and then activate() without waiting. A scene
 * is built while the old one still exists, so a refused build leaves the running scene in place.
 */
#include "engine/object/SceneManager.h"

#include "engine/log/Log.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Systems.h"
#include "engine/settings/Settings.h"

#include <algorithm>
#include <utility>

namespace engine {

SceneManager::SceneManager(Systems& engine)
    : engine_(engine), kept_(std::make_unique<Scene>(engine, "KeptAcrossScenes", -1)) {
    kept_->start();
}

SceneManager::~SceneManager() {
    // The running scene goes first, so kept() still refers to a live scene during its teardown.
    active_.reset();
    kept_.reset();
}

void SceneManager::add(std::string name, Builder builder) {
    entries_.push_back({std::move(name), std::move(builder)});
}

// The pointer leads into entries_, so a later add() may invalidate it.
const SceneManager::Entry* SceneManager::find(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [name](const Entry& e) { return e.name == name; });
    return it == entries_.end() ? nullptr : &*it;
}

bool SceneManager::contains(std::string_view name) const {
    return find(name) != nullptr;
}

int SceneManager::buildIndexOf(std::string_view name) const {
    const Entry* entry = find(name);
    // The distance from the first entry is the build index: the third scene registered gives 2.
    return entry ? static_cast<int>(entry - entries_.data()) : -1;
}

std::vector<std::string> SceneManager::names() const {
    std::vector<std::string> result;
    for (const Entry& entry : entries_)
        result.push_back(entry.name);
    return result;
}

std::unique_ptr<Scene> SceneManager::build(const Entry& entry, Refusal& refusal) {
    // The index comes from the entry's address, so `entry` must be an element of entries_ and not
    // a copy.
    auto scene =
        std::make_unique<Scene>(engine_, entry.name, static_cast<int>(&entry - entries_.data()));
    refusal = entry.builder(*scene);
    if (refusal) return nullptr;
    return scene;
}

void SceneManager::activate(std::unique_ptr<Scene> scene) {
    engine_.settings().save();
    // Emptied before the new scene moves in, so active() is null while the old scene is destroyed,
    // rather than a scene that has not started.
    active_.reset();
    active_ = std::move(scene);
    ++startCount_;
    active_->start();
}

Refusal SceneManager::startNow(std::string_view name) {
    const Entry* entry = find(name);
    if (!entry) return Refusal("unknown scene " + std::string(name));
    Refusal refusal = Refusal::none();
    auto scene = build(*entry, refusal);
    if (!scene) return refusal;
    activate(std::move(scene));
    return Refusal::none();
}

bool SceneManager::load(std::string_view name) {
    if (!find(name)) {
        Log::error("Scene '{}' is not in the build", name);
        return false;
    }
    // A later load() in the same frame overwrites this one, so the last request wins.
    pending_ = name;
    return true;
}

bool SceneManager::load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(entries_.size())) {
        Log::error("No scene has build index {}", buildIndex);
        return false;
    }
    return load(entries_[buildIndex].name);
}

void SceneManager::reload() {
    if (active_) load(active_->buildIndex());
}

std::shared_ptr<SceneLoad> SceneManager::loadInBackground(std::string_view name) {
    auto load = std::make_shared<SceneLoad>();
    load->name_ = name;
    if (!find(name)) {
        Log::error("Scene '{}' is not in the build", name);
        return load;
    }
    backgroundLoads_.push_back(load);
    return load;
}

void SceneManager::keepAcrossScenes(SceneObject& object) {
    // The whole hierarchy moves with its root, even when a child was passed in.
    SceneObject* root = &object;
    while (root->parent())
        root = root->parent();
    if (&root->scene() != kept_.get()) kept_->adopt(root->scene(), *root);
}

void SceneManager::endOfFrame() {
    kept_->flushDestroyed();
    if (active_) active_->flushDestroyed();

    // A background load is built over one frame, then waits at 0.9 until
    // it may take over, as the loading bars expect.
    for (auto& load : backgroundLoads_) {
        // Building and activation fall on different passes: a load built at the end of frame 10
        // takes over at the end of frame 11 at the earliest.
        if (!load->scene_) {
            Refusal refusal = Refusal::none();
            load->scene_ = build(*find(load->name_), refusal);
            if (!load->scene_) {
                Log::error("{}", refusal.reason());
                load->done_ = true;
                continue;
            }
            load->progress_ = 0.9f;
        } else if (load->allowActivation && pending_.empty()) {
            // A pending load() holds this branch back. The flags are set before the switch, so
            // code run by the new scene's start already sees the load as done.
            load->progress_ = 1.0f;
            load->done_ = true;
            activate(std::move(load->scene_));
        }
    }
    std::erase_if(backgroundLoads_, [](const auto& load) { return load->done_; });

    if (pending_.empty()) return;
    // The request is taken out before building, so a refused scene is not retried each frame, and
    // a load() made while the new scene builds or starts stays for the next frame's end.
    const std::string name = std::exchange(pending_, {});
    Refusal refusal = Refusal::none();
    auto scene = build(*find(name), refusal);
    if (!scene) {
        Log::error("{}", refusal.reason());
        return;
    }
    activate(std::move(scene));
}

} // namespace engine
