#pragma once

#include "engine/content/JsonFile.h"
#include "engine/reflection/Describer.h"
#include "engine/refusal/Refusal.h"

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Scene;

// Fills described fields from the values a scene file gives them: numbers,
// texts, vectors, rotations as Euler degrees, colours, clips by name,
// references by object path or "path#Component", lists and records.
class FieldReader final : public Describer {
public:
    using Json = JsonFile::Json;

    // `values` maps field names to values; `notFields` are its other keys.
    FieldReader(Scene& scene, const Json& values,
                std::initializer_list<std::string_view> notFields);

    // None when every key named a field and its value fit (within the
    // field's range, if it has one), else "<field>: <reason>" for the first
    // that did not: "poolSize: expected 0 to 1000, got 2000000000".
    Refusal fill(Component& component);
    Refusal fill(RecordSlot& record);

    // Reads one value into `field` called `name`; none or "<name>: <reason>",
    // where a list or record names its part: "stops[2].label: <reason>".
    static Refusal read(Scene& scene, const Json& value, FieldValue field, std::string_view name);

protected:
    void visitField(std::string_view name, FieldValue value) override;
    void visitRangedField(std::string_view name, FieldValue value, FieldRange range) override;

private:
    Refusal finish() const;

    Scene& scene_;
    const Json& values_;
    std::set<std::string, std::less<>> known_;
    Refusal failure_ = Refusal::none();
};

} // namespace engine
