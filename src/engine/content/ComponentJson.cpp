/*
 * Turns a component's described fields into one line of JSON. The component's description visits a
 * FieldWriter field by field, and write picks the JSON form by the pointer type held in the
 * FieldValue. List elements go back through write, and a record describes itself into a writer of
 * its own, so nested values follow the same rules as outer ones.
 */
#include "engine/content/ComponentJson.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/JsonFile.h"
#include "engine/math/Euler.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/ComponentRegistry.h"
#include "engine/reflection/Describer.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace engine {

namespace {

using Json = JsonFile::Json;

// Merges lambdas into one callable, so that std::visit can pick one by overload for the type held.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

// The shortest text that reads back as the same float: 0.1f prints as 0.1,
// not as the double it widens to; whole numbers print without a fraction.
Json number(float value) {
    // JSON has no form for NaN or infinity.
    if (!std::isfinite(value)) return nullptr;
    // Under 1e15 the cast to 64 bits is exact and cannot overflow: 2.0f is written as 2.
    if (value == std::trunc(value) && std::abs(value) < 1e15f)
        return static_cast<std::int64_t>(value);
    // fmt writes 0.1f as "0.1", and strtod turns that into the double nearest 0.1; plain widening
    // would give 0.10000000149.
    return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

// Euler angles come out of a float rotation with float noise in the last
// digits; a ten-thousandth of a degree is finer than any designer writes.
Json degrees(float value) {
    const double rounded = std::round(static_cast<double>(value) * 1e4) / 1e4;
    // An angle of -0.00001 rounds to -0.0, which equals 0.0 and so is passed on as plain zero.
    return number(static_cast<float>(rounded == 0.0 ? 0.0 : rounded));
}

// Reads `count` floats that lie one after another in memory, which is why callers pass the address
// of a vector's x.
Json numbers(const float* values, std::size_t count, Json (*write)(float) = number) {
    Json list = Json::array();
    for (std::size_t i = 0; i < count; ++i)
        list.push_back(write(values[i]));
    return list;
}

Json reference(const RefSlot& slot) {
    if (slot.wantsObject()) {
        const SceneObject* object = slot.targetObject();
        return object ? Json(object->path()) : Json(nullptr);
    }
    const Component* component = slot.targetComponent();
    if (!component) return nullptr;
    return component->object().path() + "#" + ComponentRegistry::instance().nameOf(*component);
}

class FieldWriter final : public Describer {
public:
    Json fields = Json::object();

    static Json write(FieldValue value);

protected:
    void visitField(std::string_view name, FieldValue value) override {
        fields[std::string(name)] = write(value);
    }
};

Json FieldWriter::write(FieldValue value) {
    return std::visit(
        Overloaded{
            [](const int* v) { return Json(*v); },
            [](const float* v) { return number(*v); },
            [](const bool* v) { return Json(*v); },
            [](const std::string* v) { return Json(*v); },
            [](const Vec2* v) { return numbers(&v->x, 2); },
            [](const Vec3* v) { return numbers(&v->x, 3); },
            [](const Quat* v) {
                const Vec3 euler = toEulerDegrees(*v);
                return numbers(&euler.x, 3, degrees);
            },
            [](const Color* v) { return numbers(&v->x, 4); },
            [](const AudioClip** v) { return *v ? Json((*v)->name) : Json(nullptr); },
            [](const RefSlot* v) { return reference(*v); },
            [](ListSlot* v) {
                Json list = Json::array();
                for (std::size_t i = 0; i < v->size(); ++i)
                    v->element(i, [&list](FieldValue element) { list.push_back(write(element)); });
                return list;
            },
            [](RecordSlot* v) {
                FieldWriter record;
                v->describe(record);
                // A member of a local is not moved on return by itself; without std::move the
                // whole object would be copied.
                return std::move(record.fields);
            },
        },
        value);
}

} // namespace

std::string ComponentJson::fields(Component& component) {
    FieldWriter writer;
    writer.describe(component);
    return writer.fields.dump();
}

} // namespace engine
