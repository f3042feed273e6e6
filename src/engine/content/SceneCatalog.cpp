/*
 * Turns the lists in the assets folder into clips for the audio system and scenes for the scene
 * manager. Installing deals with the clip list first, then reads and checks the whole build list
 * before the first scene is added, which is how a bad entry late in the list still leaves no scene
 * registered. What gets registered is a callback that holds a path, so a scene file's JSON is
 * parsed when the callback runs, not here.
 */
#include "engine/content/SceneCatalog.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/ClipList.h"
#include "engine/content/JsonFile.h"
#include "engine/content/SceneFile.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Systems.h"
#include "engine/platform/PathCheck.h"
#include "engine/platform/ProgramFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <vector>

namespace engine {

namespace {

// Scene names become file names, so they may not reach outside the folder.
bool isPlainName(const std::string& name) {
    // The ranges are spelled out, so the answer does not hang on the locale. Dots and slashes
    // fail, so ".." and "a/b" are both refused.
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

Refusal notPlain(const JsonFile::Json& entry) {
    return Refusal(fmt::format("build.json: {} is not a plain scene name "
                               "(letters, digits, '_' and '-')",
                               JsonFile::shown(entry)));
}

// A name, or a record of a name and the file it is read from.
Refusal readEntry(const JsonFile::Json& entry, SceneCatalog::Entry& read) {
    if (entry.is_string()) {
        if (!isPlainName(entry.get<std::string>())) return notPlain(entry);
        // A bare "Lobby" gives the entry {"Lobby", "Lobby"}: scene name and file name are the
        // same.
        read = {entry.get<std::string>(), entry.get<std::string>()};
        return Refusal::none();
    }
    if (!entry.is_object()) return notPlain(entry);
    // Two members with both keys present leaves no room for a third key. It also makes the lookups
    // below valid, since indexing a const JSON object requires that the key exists.
    if (entry.size() != 2 || !entry.contains("name") || !entry.contains("file"))
        return Refusal(fmt::format("build.json: expected {{\"name\": ..., \"file\": ...}}, got {}",
                                   JsonFile::shown(entry)));
    for (const char* key : {"name", "file"})
        if (!entry[key].is_string() || !isPlainName(entry[key].get<std::string>()))
            return notPlain(entry[key]);
    read = {entry["name"].get<std::string>(), entry["file"].get<std::string>()};
    return Refusal::none();
}

} // namespace

Refusal SceneCatalog::readBuildList(const std::filesystem::path& assetsDir,
                                    std::vector<Entry>& entries) {
    const std::filesystem::path file = assetsDir / "scenes" / "build.json";
    JsonFile::Json list;
    if (Refusal refusal = JsonFile::read(file, list)) return refusal;
    if (!list.is_array() || list.empty())
        return Refusal(fmt::format("build.json: expected a list of scene names, got {}",
                                   JsonFile::shown(list)));
    // Entries are appended as they pass, so after a refusal the caller's list holds the ones
    // before the bad entry.
    for (const auto& json : list) {
        Entry entry;
        if (Refusal refusal = readEntry(json, entry)) return refusal;
        // Names must differ but files may repeat: "Lobby" and "Menu" can both be read from "Menu".
        if (std::ranges::any_of(entries, [&](const Entry& e) { return e.name == entry.name; }))
            return Refusal(
                fmt::format("build.json: {} is listed twice", JsonFile::shown(entry.name)));
        const std::filesystem::path sceneFile = SceneCatalog::sceneFile(assetsDir, entry.file);
        if (PathCheck::missing(sceneFile))
            return Refusal(fmt::format("build.json: {} has no file {}", JsonFile::shown(entry.file),
                                       sceneFile.string()));
        // This checks the file, not its JSON; a syntax error in it shows up when the scene is
        // built.
        if (Refusal refusal = PathCheck::readable(sceneFile))
            return Refusal(
                fmt::format("build.json: {}: {}", JsonFile::shown(entry.file), refusal.reason()));
        entries.push_back(std::move(entry));
    }
    return Refusal::none();
}

Refusal SceneCatalog::install(Systems& engine, const std::filesystem::path& assetsDir) {
    const std::filesystem::path clips = assetsDir / "audio" / "clips.json";
    // A missing list does not stop the install, but one that exists and is refused does.
    if (PathCheck::missing(clips))
        engine.audio().setMissingClipList(clips);
    else if (Refusal refusal = ClipList::load(clips, engine.audio()))
        return refusal;

    std::vector<Entry> entries;
    if (Refusal refusal = readBuildList(assetsDir, entries)) return refusal;
    for (const Entry& entry : entries) {
        const std::filesystem::path file = sceneFile(assetsDir, entry.file);
        // The path is captured by value because the callback is kept after this loop's variables
        // are gone.
        engine.scenes().add(entry.name,
                            [file](Scene& scene) { return SceneFile::build(file, scene); });
    }
    return Refusal::none();
}

std::filesystem::path SceneCatalog::sceneFile(const std::filesystem::path& assetsDir,
                                              std::string_view name) {
    return assetsDir / "scenes" / (std::string(name) + ".json");
}

std::filesystem::path SceneCatalog::defaultAssetsDir() {
    const char* overridden = std::getenv("SNEAKOUT_ASSETS");
    // A variable that is set but empty counts as not set.
    if (overridden && *overridden) return overridden;
    return programFolder("assets");
}

} // namespace engine
