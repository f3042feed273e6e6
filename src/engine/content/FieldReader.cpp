/*
 * Fills described fields from a JSON object and reports the first thing that does not fit. A fill
 * lets the component or record describe itself to the reader; each visited field looks up its key
 * and goes through read, which picks a reader by the field's type, and lists and records come back
 * to read for their parts. The first failure is kept in failure_ and stops later reads, but fields
 * read before it keep their new values. Keys that no field claimed are refused at the end, from
 * the names gathered in known_.
 */
#include "engine/content/FieldReader.h"

#include "engine/audio/AudioSystem.h"
#include "engine/math/Euler.h"
#include "engine/object/Component.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Systems.h"
#include "engine/reflection/ComponentRegistry.h"

#include <cmath>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <span>

namespace engine {

namespace {

using Json = FieldReader::Json;

// An exact overload wins over a template one, so a lambda taking auto* can stand beside the others
// as the fallback.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

Refusal expected(std::string_view what, const Json& value) {
    return Refusal(fmt::format("expected {}, got {}", what, JsonFile::shown(value)));
}

// A refusal tests true when there is something to refuse; none passes through without a name put
// before it.
Refusal located(std::string_view name, const Refusal& refusal) {
    return refusal ? Refusal(fmt::format("{}: {}", name, refusal.reason())) : refusal;
}

Refusal readValue(Scene&, const Json& value, int& out) {
    if (!value.is_number()) return expected("an integer", value);
    const double number = value.get<double>();
    // The test is on the value and not its spelling, so 3.0 is taken as 3 while 3.5 is refused.
    if (number != std::floor(number)) return expected("an integer", value);
    // Compared as doubles, which hold every 32-bit int exactly, and before the cast, since casting
    // a double outside the range of int is undefined: 2000000000 passes, 3000000000 is refused.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return Refusal(fmt::format("{} is out of integer range", JsonFile::shown(value)));
    out = static_cast<int>(number);
    return Refusal::none();
}

Refusal readValue(Scene&, const Json& value, float& out) {
    if (!value.is_number()) return expected("a number", value);
    const double number = value.get<double>();
    // Negated so that NaN, which fails every comparison, is refused too. 1e39 is beyond the
    // largest float and stops here, before the cast.
    if (!(std::abs(number) <= std::numeric_limits<float>::max()))
        return Refusal(fmt::format("{} is out of float range", JsonFile::shown(value)));
    out = static_cast<float>(number);
    return Refusal::none();
}

Refusal readValue(Scene&, const Json& value, bool& out) {
    if (!value.is_boolean()) return expected("true or false", value);
    out = value.get<bool>();
    return Refusal::none();
}

Refusal readValue(Scene&, const Json& value, std::string& out) {
    if (!value.is_string()) return expected("a string", value);
    out = value.get<std::string>();
    return Refusal::none();
}

// The length of `out` says how many numbers are wanted. They are written in place, so a bad third
// number leaves the first two changed, and the refusal shows the whole array against `shape`
// instead of the reason for the one element.
Refusal readNumbers(Scene& scene, const Json& value, std::string_view shape, std::span<float> out) {
    if (!value.is_array() || value.size() != out.size()) return expected(shape, value);
    for (std::size_t i = 0; i < out.size(); ++i)
        if (readValue(scene, value[i], out[i])) return expected(shape, value);
    return Refusal::none();
}

Refusal readValue(Scene& scene, const Json& value, Vec2& out) {
    return readNumbers(scene, value, "[x, y]", {glm::value_ptr(out), 2});
}

Refusal readValue(Scene& scene, const Json& value, Vec3& out) {
    return readNumbers(scene, value, "[x, y, z]", {glm::value_ptr(out), 3});
}

Refusal readValue(Scene& scene, const Json& value, Quat& out) {
    Vec3 degrees{0.0f};
    // Read into a local first, so a refused value leaves the rotation as it was.
    Refusal refusal = readNumbers(scene, value, "[x, y, z] in degrees", {&degrees.x, 3});
    if (!refusal) out = fromEulerDegrees(degrees);
    return refusal;
}

Refusal readValue(Scene& scene, const Json& value, Color& out) {
    return readNumbers(scene, value, "[r, g, b, a]", {glm::value_ptr(out), 4});
}

Refusal readValue(Scene& scene, const Json& value, const AudioClip*& out) {
    if (value.is_null()) {
        out = nullptr;
        return Refusal::none();
    }
    if (!value.is_string()) return expected("a clip name or null", value);
    const AudioSystem& audio = scene.engine().audio();
    // Assigned before it is tested: an unknown name leaves the field null as well as being
    // refused.
    out = audio.findClip(value.get_ref<const std::string&>());
    if (out) return Refusal::none();
    // With the clip list itself missing, a correct name is not found either, so the refusal points
    // at that file.
    if (!audio.missingClipList().empty())
        return Refusal(fmt::format("no audio clip {}: {} is missing", JsonFile::shown(value),
                                   audio.missingClipList().string()));
    return Refusal(fmt::format("no audio clip {}", JsonFile::shown(value)));
}

// Compares registered type names and takes the first match in the object's component order; null
// when there is none.
Component* firstOfType(const SceneObject& object, std::string_view type) {
    const ComponentRegistry& registry = ComponentRegistry::instance();
    for (const auto& component : object.components())
        if (registry.nameOf(*component) == type) return component.get();
    return nullptr;
}

// The object itself when the field wants one, else its first component that fits.
bool bindFirstFitting(RefSlot& out, SceneObject& object) {
    // bind both tests and sets: it returns false when the target does not fit, so the first
    // component it takes ends the search.
    if (out.wantsObject()) return out.bind(&object, nullptr);
    for (const auto& component : object.components())
        if (out.bind(&object, component.get())) return true;
    return false;
}

// "House/Doors/Door3" binds the object, or its first component that fits the
// field; "House/Doors/Door3#Door" binds the first Door of that object.
Refusal readValue(Scene& scene, const Json& value, RefSlot& out) {
    if (value.is_null()) {
        out.bind(nullptr, nullptr);
        return Refusal::none();
    }
    if (!value.is_string()) return expected("an object path or null", value);
    const std::string_view text = value.get_ref<const std::string&>();
    // Without a '#' this is npos and the substr below yields the whole text; "Door3#Door" splits
    // into the path "Door3" and the type "Door".
    const std::size_t hash = text.find('#');
    SceneObject* object = scene.find(text.substr(0, hash));
    if (hash == std::string_view::npos) {
        if (!object) return Refusal(fmt::format("{} resolves to nothing", JsonFile::shown(value)));
        if (!bindFirstFitting(out, *object))
            return Refusal(fmt::format("{} has no component that fits", JsonFile::shown(value)));
        return Refusal::none();
    }
    const std::string type(text.substr(hash + 1));
    // Asked before the object is looked at, so a misspelt type is reported as such and not as a
    // path that leads nowhere.
    if (!ComponentRegistry::instance().contains(type))
        return Refusal(fmt::format("no component type {}", JsonFile::shown(type)));
    // A missing object and an object without that component both end as null and share one reason.
    Component* component = object ? firstOfType(*object, type) : nullptr;
    if (!component) return Refusal(fmt::format("{} resolves to nothing", JsonFile::shown(value)));
    if (!out.bind(object, component))
        return Refusal(fmt::format("{} does not fit", JsonFile::shown(value)));
    return Refusal::none();
}

Refusal readList(Scene& scene, const Json& value, ListSlot& list, std::string_view name) {
    if (!value.is_array()) return located(name, expected("a list", value));
    // Elements are read in place after the resize, so a failure leaves the list at its new length
    // with the later elements unread.
    list.resize(value.size());
    Refusal failure = Refusal::none();
    for (std::size_t i = 0; i < value.size() && !failure; ++i)
        list.element(i, [&](FieldValue element) {
            failure = FieldReader::read(scene, value[i], element, fmt::format("{}[{}]", name, i));
        });
    return failure;
}

Refusal readRecord(Scene& scene, const Json& value, RecordSlot& record, std::string_view name) {
    if (!value.is_object()) return located(name, expected("an object", value));
    // The record gets a reader of its own, so its keys are checked against its own fields and not
    // those of the owner.
    Refusal failure = FieldReader(scene, value, {}).fill(record);
    // The nested reason already starts with its field, so "stops[2]" and "label: ..." join with a
    // dot into "stops[2].label: ...".
    return failure ? Refusal(fmt::format("{}.{}", name, failure.reason())) : failure;
}

// Both ends of the range count as inside. A vector passes only when each of its parts does, and
// types without an order, such as texts, pass untested.
bool withinRange(FieldValue value, FieldRange range) {
    const auto within = [&](double number) {
        return number >= range.least && number <= range.most;
    };
    return std::visit(
        Overloaded{
            [&](const int* number) { return within(*number); },
            [&](const float* number) { return within(*number); },
            [&](const Vec2* vector) { return within(vector->x) && within(vector->y); },
            [&](const Vec3* vector) {
                return within(vector->x) && within(vector->y) && within(vector->z);
            },
            [](const auto*) { return true; },
        },
        value);
}

} // namespace

// The scene and the values are held by reference and must outlive the reader. The keys in
// `notFields` start out as known, so that finish lets them by.
FieldReader::FieldReader(Scene& scene, const Json& values,
                         std::initializer_list<std::string_view> notFields)
    : scene_(scene), values_(values), known_(notFields.begin(), notFields.end()) {
}

Refusal FieldReader::fill(Component& component) {
    describe(component);
    return finish();
}

Refusal FieldReader::fill(RecordSlot& record) {
    record.describe(*this);
    return finish();
}

Refusal FieldReader::read(Scene& scene, const Json& value, FieldValue field,
                          std::string_view name) {
    // Lists and records put the name into their reasons themselves, since the fault may lie in a
    // part of them; for the rest it is added here.
    return std::visit(
        Overloaded{
            [&](ListSlot* list) { return readList(scene, value, *list, name); },
            [&](RecordSlot* record) { return readRecord(scene, value, *record, name); },
            [&](auto* plain) { return located(name, readValue(scene, value, *plain)); },
        },
        field);
}

void FieldReader::visitRangedField(std::string_view name, FieldValue value, FieldRange range) {
    // The value is read first and its range tested on the field afterwards, so a number out of
    // range is refused but already stored.
    visitField(name, value);
    if (failure_) return;
    const auto it = values_.find(std::string(name));
    if (it != values_.end() && !withinRange(value, range))
        failure_ = Refusal(fmt::format("{}: expected {} to {}, got {}", name, range.least,
                                       range.most, JsonFile::shown(*it)));
}

void FieldReader::visitField(std::string_view name, FieldValue value) {
    // A name counts as known whether or not the values hold it; an absent key leaves its field
    // untouched and is no failure.
    known_.emplace(name);
    if (failure_) return;
    auto it = values_.find(std::string(name));
    if (it != values_.end()) failure_ = read(scene_, *it, value, name);
}

Refusal FieldReader::finish() const {
    if (failure_) return failure_;
    // A misspelt key such as "volum" is refused here; otherwise the field would silently keep its
    // old value.
    for (auto it = values_.begin(); it != values_.end(); ++it)
        if (!known_.contains(it.key()))
            return Refusal(fmt::format("{}: no such field", JsonFile::shownKey(it.key())));
    return Refusal::none();
}

} // namespace engine
