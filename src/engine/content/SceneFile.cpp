/*
 * Builds a scene from its JSON document in passes, stopping at the first refusal. The floor plan
 * is drawn first, then the file's objects are created with their components, then the plan's marks
 * place objects, then component fields are filled, and last the components check them. The passes
 * share a list of records, one for each object of the file, which point into both the scene and
 * the document, so the document must stay alive until the last pass ends.
 */
#include "engine/content/SceneFile.h"

#include "engine/content/FieldReader.h"
#include "engine/content/FloorPlan.h"
#include "engine/content/JsonFile.h"
#include "engine/object/Component.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/ComponentRegistry.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace {

using Json = JsonFile::Json;

constexpr std::array<std::string_view, 8> kObjectKeys{
    "name", "tag", "layer", "active", "position", "rotation", "parent", "components"};

// An object created in the first pass, whose fields the second pass fills.
struct CreatedObject {
    SceneObject* object;
    // Points into the document; null when the entry has no "components" key. A key holding a JSON
    // null is still a pointer, and is refused later as not being a list.
    const Json* components;
    // Item i was made from item i of the JSON list. Filling and checking rely on that pairing to
    // find a component's entry and to name its type in a refusal.
    std::vector<Component*> created;
    // The file gives its position; else a mark of the floor plan may.
    bool positioned = false;
};

// Serves one build: the object and placement lists grow during it and are not cleared, and the
// scene is borrowed by reference.
class SceneBuilder {
public:
    SceneBuilder(std::string fileName, std::filesystem::path mapsDir, Scene& scene)
        : fileName_(std::move(fileName)), mapsDir_(std::move(mapsDir)), scene_(scene) {}

    Refusal build(const Json& document);

private:
    Refusal createObject(const Json& entry, std::size_t index);
    Refusal readName(const Json& entry, std::string& name) const;
    Refusal findParent(const Json& entry, SceneObject*& parent) const;
    Refusal readPose(const Json& entry, SceneObject& object) const;
    Refusal createComponents(CreatedObject& created) const;
    Refusal fillFields(const CreatedObject& created) const;
    Refusal checkFields(const CreatedObject& created) const;
    Refusal place(const FloorPlan::Placement& placement) const;

    Refusal refuse(std::string_view where, std::string_view reason) const {
        return Refusal(fmt::format("{}: {}: {}", fileName_, where, reason));
    }

    std::string fileName_;
    std::filesystem::path mapsDir_;
    Scene& scene_;
    std::vector<CreatedObject> objects_;
    std::vector<FloorPlan::Placement> placements_;
};

Refusal SceneBuilder::build(const Json& document) {
    if (!document.is_object())
        return Refusal(fmt::format("{}: expected an object with an \"objects\" list", fileName_));
    // Unknown keys are refused rather than skipped, so a misspelt "floorplan" is reported instead
    // of leaving the scene without its house.
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "objects" && it.key() != "floorPlan")
            return Refusal(fmt::format("{}: unknown key {}", fileName_, JsonFile::shown(it.key())));
    const auto objects = document.find("objects");
    if (objects == document.end() || !objects->is_array())
        return Refusal(fmt::format("{}: no \"objects\" list", fileName_));
    // The drawn house comes first, so that the file's objects can refer to it.
    if (const auto plan = document.find("floorPlan"); plan != document.end())
        if (Refusal refusal = FloorPlan::expand(*plan, mapsDir_, scene_, placements_))
            return refuse("floorPlan", refusal.reason());
    for (std::size_t i = 0; i < objects->size(); ++i)
        if (Refusal refusal = createObject((*objects)[i], i)) return refusal;
    // Parents first: a child placed before its parent would move with it.
    std::ranges::stable_sort(placements_, {}, [](const FloorPlan::Placement& placement) {
        // The number of slashes is the depth: "House" gives 0, "House/Rooms" 1 and
        // "House/Rooms/Bed" 2. The sort is stable, so marks of equal depth keep the order the plan
        // gave them.
        return std::ranges::count(placement.object, '/');
    });
    for (const FloorPlan::Placement& placement : placements_)
        if (Refusal refusal = place(placement)) return refusal;
    // Filling and checking are separate loops: in a single one, a component would be checked while
    // objects further down the list still had unfilled fields.
    for (const CreatedObject& created : objects_)
        if (Refusal refusal = fillFields(created)) return refusal;
    for (const CreatedObject& created : objects_)
        if (Refusal refusal = checkFields(created)) return refusal;
    return Refusal::none();
}

Refusal SceneBuilder::createObject(const Json& entry, std::size_t index) {
    // Refusals name the entry by index until its name is known, by name until the object exists,
    // and by its full path from then on.
    const std::string where = fmt::format("objects[{}]", index);
    if (!entry.is_object())
        return refuse(where, "expected an object, got " + JsonFile::shown(entry));
    std::string name;
    if (Refusal refusal = readName(entry, name)) return refuse(where, refusal.reason());
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (std::ranges::find(kObjectKeys, it.key()) == kObjectKeys.end())
            return refuse(name, "unknown key " + JsonFile::shown(it.key()));
    SceneObject* parent = nullptr;
    if (Refusal refusal = findParent(entry, parent)) return refuse(name, refusal.reason());

    SceneObject& object = scene_.createObject(name, parent);
    if (Refusal refusal = readPose(entry, object)) return refuse(object.path(), refusal.reason());
    const auto components = entry.find("components");
    // The record goes into the list before its components are made, because they are written into
    // the stored record. The reference to the last item stays valid as nothing is appended to the
    // list during that call.
    objects_.push_back({&object,
                        components == entry.end() ? nullptr : &*components,
                        {},
                        entry.contains("position")});
    return createComponents(objects_.back());
}

// Paths and "path#Component" references are made of names, and every
// refusal is one line, so a name holds no '/', '#' or control character.
Refusal SceneBuilder::readName(const Json& entry, std::string& name) const {
    const auto it = entry.find("name");
    if (it == entry.end()) return Refusal("object without a name");
    if (Refusal refusal = FieldReader::read(scene_, *it, &name, "name")) return refusal;
    const bool plain = !name.empty() && std::ranges::none_of(name, [](char c) {
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative
        // there, hence below 0x20, and names with accented letters would be refused.
        return c == '/' || c == '#' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    if (!plain)
        return Refusal(
            fmt::format("name {} may not be empty or hold '/', '#' or control characters",
                        JsonFile::shown(name)));
    return Refusal::none();
}

Refusal SceneBuilder::findParent(const Json& entry, SceneObject*& parent) const {
    const auto it = entry.find("parent");
    // Without the key the caller's null stands and the object is created with no parent.
    if (it == entry.end()) return Refusal::none();
    std::string path;
    if (Refusal refusal = FieldReader::read(scene_, *it, &path, "parent")) return refusal;
    // The scene holds only what has been made so far, the floor plan's objects included, so a
    // parent must come before its children.
    parent = scene_.find(path);
    if (!parent)
        return Refusal(
            fmt::format("parent {} resolves to no earlier object", JsonFile::shown(path)));
    return Refusal::none();
}

Refusal SceneBuilder::readPose(const Json& entry, SceneObject& object) const {
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position{0.0f};
    Quat rotation = kIdentity;
    // Pairs each key with the local it is read into. Keys absent from the entry leave the default,
    // and the object is not touched until all of them are read and the layer is in range.
    const std::pair<const char*, FieldValue> properties[] = {
        {"tag", &tag},           {"layer", &layer},       {"active", &active},
        {"position", &position}, {"rotation", &rotation},
    };
    for (const auto& [key, value] : properties) {
        const auto it = entry.find(key);
        if (it == entry.end()) continue;
        if (Refusal refusal = FieldReader::read(scene_, *it, value, key)) return refusal;
    }
    if (layer < 0 || layer > 31)
        return Refusal(fmt::format("layer: expected 0 to 31, got {}", layer));
    object.setTag(tag);
    object.setLayer(layer);
    object.setLocalPosition(position);
    object.setLocalRotation(rotation);
    // Only ever switched off while building, so no component wakes up here.
    object.setActive(active);
    return Refusal::none();
}

// A mark of the drawing stands where the object stands: the file leaves out
// its position, or gives the mark's own.
Refusal SceneBuilder::place(const FloorPlan::Placement& placement) const {
    // Searches the file's own objects, not those the floor plan drew. If two share a path, the
    // first one listed is placed.
    const auto placed = std::ranges::find_if(objects_, [&](const CreatedObject& created) {
        return created.object->path() == placement.object;
    });
    if (placed == objects_.end())
        return refuse("floorPlan",
                      fmt::format("{}: the mark places {}, which the file does not hold",
                                  placement.cell, JsonFile::shown(placement.object)));
    SceneObject& object = *placed->object;
    // The file gave no position, so the mark supplies it; the rotation read from the file stays.
    if (!placed->positioned) {
        object.setPosition(placement.position);
        return Refusal::none();
    }
    constexpr float kSamePlace = 1e-3f;
    // Compared after the marks of shallower objects have been applied, so a position given under a
    // parent is measured with that parent already in place. With the mark at x = 2, an object at
    // 2.0005 is accepted and one at 2.01 is refused.
    if (glm::distance(object.position(), placement.position) <= kSamePlace) return Refusal::none();
    const Vec3 at = object.position();
    const Vec3 mark = placement.position;
    return refuse(object.path(),
                  fmt::format("position: [{}, {}, {}] is not its mark's [{}, {}, {}] ({}); leave "
                              "it out and the mark places it",
                              at.x, at.y, at.z, mark.x, mark.y, mark.z, placement.cell));
}

Refusal SceneBuilder::createComponents(CreatedObject& created) const {
    if (!created.components) return Refusal::none();
    const Json& list = *created.components;
    const std::string path = created.object->path();
    if (!list.is_array())
        return refuse(path, "components: expected a list, got " + JsonFile::shown(list));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = fmt::format("components[{}]", i);
        const Json& entry = list[i];
        if (!entry.is_object())
            return refuse(path, where + ": expected an object, got " + JsonFile::shown(entry));
        const auto type = entry.find("type");
        if (type == entry.end()) return refuse(path, where + ": component without a type");
        if (!type->is_string())
            return refuse(path, where + ": type: expected a string, got " + JsonFile::shown(*type));
        Component* component =
            ComponentRegistry::instance().create(type->get<std::string>(), *created.object);
        if (!component) return refuse(path, "no component type " + JsonFile::shown(*type));
        // Appended in list order, and a failure ends the build, so no gap can shift the pairing
        // with the JSON entries.
        created.created.push_back(component);
        // Read here rather than with the other fields, so the component has its enabled state
        // before the fill pass begins.
        bool enabled = true;
        if (const auto it = entry.find("enabled"); it != entry.end()) {
            Refusal refusal = FieldReader::read(scene_, *it, &enabled, "enabled");
            if (refusal) return refuse(path, type->get<std::string>() + "." + refusal.reason());
        }
        component->setEnabled(enabled);
    }
    return Refusal::none();
}

Refusal SceneBuilder::fillFields(const CreatedObject& created) const {
    // With no "components" key the created list is empty, so the loop does not run and the null
    // pointer is not followed.
    for (std::size_t i = 0; i < created.created.size(); ++i) {
        const Json& entry = (*created.components)[i];
        // The two listed keys were dealt with when the component was created and are not fields of
        // it.
        FieldReader reader(scene_, entry, {"type", "enabled"});
        if (Refusal refusal = reader.fill(*created.created[i]))
            return refuse(created.object->path(),
                          entry.at("type").get<std::string>() + "." + refusal.reason());
    }
    return Refusal::none();
}

// Once every field of the file is in, so that a component may weigh its
// fields against the objects they refer to.
Refusal SceneBuilder::checkFields(const CreatedObject& created) const {
    // Uses the same index pairing as the fill pass, here just to put the type's name in front of
    // the reason.
    for (std::size_t i = 0; i < created.created.size(); ++i)
        if (Refusal refusal = created.created[i]->checkFields())
            return refuse(created.object->path(),
                          (*created.components)[i].at("type").get<std::string>() + "." +
                              refusal.reason());
    return Refusal::none();
}

} // namespace

Refusal SceneFile::build(const std::filesystem::path& file, Scene& scene) {
    // Holding the shared pointer keeps the document alive for the whole build, even if the store
    // of kept files drops it meanwhile; the builder's records point into it.
    std::shared_ptr<const JsonFile::Json> document;
    if (Refusal refusal = JsonFile::readKept(file, document)) return refusal;
    // Two steps up from the file, then down: "assets/scenes/GamePlay.json" gives "assets/maps".
    const std::filesystem::path mapsDir = file.parent_path().parent_path() / "maps";
    return SceneBuilder(file.filename().string(), mapsDir, scene).build(*document);
}

} // namespace engine
