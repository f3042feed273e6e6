/*
 * Finds and runs operations and sequences by name. The first request for a component type walks
 * that component's `describe` into a table; later requests for any instance of the type only look
 * names up there. The stored thunks take the component as a parameter, so nothing in a table
 * belongs to the instance it was built from.
 */
#include "engine/reflection/Operations.h"

#include "engine/log/Log.h"
#include "engine/reflection/ComponentRegistry.h"

#include <string>
#include <typeinfo>
#include <unordered_map>

namespace engine {

namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>{}(name);
    }
};

template <class T> using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

// What one component type can be asked by name, read from its `describe` once.
struct OperationTable {
    ByName<BoundOperation> operations;
    ByName<SequenceThunk> sequences;
};

// The first operation or sequence of a name wins, as a scene file's binding sees it.
class TableBuilder final : public Describer {
public:
    explicit TableBuilder(OperationTable& table) : table_(table) {}

protected:
    void visitField(std::string_view, FieldValue) override {}
    void visitOperation(std::string_view name, ArgKind kind, const OperationThunk& op) override {
        // try_emplace leaves an existing entry alone, which is what makes the first of two equal
        // names win.
        table_.operations.try_emplace(std::string(name), BoundOperation{kind, op});
    }
    void visitSequence(std::string_view name, const SequenceThunk& make) override {
        table_.sequences.try_emplace(std::string(name), make);
    }

private:
    OperationTable& table_;
};

// Keyed by the type's own record: one program holds one per type, and comparing
// addresses spares hashing the type's name on every call.
const OperationTable& tableOf(Describable& component) {
    // Tables are never erased, and an unordered_map keeps its elements in place when it rehashes,
    // so pointers into a table stay good as more types are added.
    static std::unordered_map<const std::type_info*, OperationTable> tables;
    auto [entry, isNew] = tables.try_emplace(&typeid(component));
    // Only the first instance seen is walked, so a type must describe the same operations and
    // sequences for every instance.
    if (isNew) TableBuilder(entry->second).describe(component);
    return entry->second;
}

ArgKind kindOf(const OperationArg& arg) {
    // Relies on ArgKind listing its kinds in the order of OperationArg's alternatives: a float is
    // alternative 2, and ArgKind::Float is 2.
    return static_cast<ArgKind>(arg.index());
}

} // namespace

const BoundOperation* Operations::find(Describable& component, std::string_view name) {
    const auto& operations = tableOf(component).operations;
    auto found = operations.find(name);
    return found == operations.end() ? nullptr : &found->second;
}

bool Operations::call(Describable& component, std::string_view name, const OperationArg& arg) {
    const BoundOperation* operation = find(component, name);
    if (!operation) {
        Log::warning("{} has no operation {}", ComponentRegistry::instance().nameOf(component),
                     name);
        return false;
    }
    // Must come before the call, since the thunk's std::get throws on another alternative. Nothing
    // is converted: an int handed to a float operation is refused.
    if (operation->kind != kindOf(arg)) {
        Log::warning("{}.{} takes another argument",
                     ComponentRegistry::instance().nameOf(component), name);
        return false;
    }
    operation->call(component, arg);
    return true;
}

std::optional<ArgKind> Operations::argKind(Describable& component, std::string_view name) {
    const BoundOperation* operation = find(component, name);
    if (!operation) return std::nullopt;
    return operation->kind;
}

Sequence Operations::makeSequence(Describable& component, std::string_view name) {
    const auto& sequences = tableOf(component).sequences;
    auto found = sequences.find(name);
    return found == sequences.end() ? Sequence{} : found->second(component);
}

} // namespace engine
