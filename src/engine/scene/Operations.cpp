/*
 * Finds operations and sequences by name by walking the component's `describe` anew on each
 * request. A short-lived finder copies out the first match, and the caller then runs it or reports
 * its kind. No table is kept between requests.
 */
#include "engine/scene/Operations.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {

class OperationFinder final : public Describer {
public:
    explicit OperationFinder(std::string_view name) : name_(name) {}

    std::optional<ArgKind> kind;
    std::function<void(const OperationArg&)> call;
    std::function<Sequence()> sequence;

protected:
    void visitField(std::string_view, FieldValue) override {}
    void visitOperation(std::string_view name, ArgKind argKind,
                        const std::function<void(const OperationArg&)>& op) override {
        // A set `kind` doubles as the mark that a match was found, so a later operation of the
        // same name is ignored.
        if (name != name_ || kind) return;
        kind = argKind;
        call = op;
    }
    void visitSequence(std::string_view name, const std::function<Sequence()>& make) override {
        if (name == name_ && !sequence) sequence = make;
    }

private:
    // A view, not a copy: the caller's name must outlive the finder.
    std::string_view name_;
};

ArgKind kindOf(const OperationArg& arg) {
    // The cast holds only while ArgKind lists its kinds in the order of OperationArg's
    // alternatives.
    return static_cast<ArgKind>(arg.index());
}

} // namespace

bool Operations::call(Component& component, std::string_view name, const OperationArg& arg) {
    OperationFinder finder(name);
    finder.describe(component);
    const std::string type = ComponentRegistry::instance().nameOf(component);
    if (!finder.kind) {
        Log::warning("{} has no operation {}", type, name);
        return false;
    }
    if (*finder.kind != kindOf(arg)) {
        Log::warning("{}.{} takes another argument", type, name);
        return false;
    }
    // Reached only with a match of the right kind, so `call` has been filled in along with `kind`.
    finder.call(arg);
    return true;
}

std::optional<ArgKind> Operations::argKind(Component& component, std::string_view name) {
    OperationFinder finder(name);
    finder.describe(component);
    return finder.kind;
}

Sequence Operations::makeSequence(Component& component, std::string_view name) {
    OperationFinder finder(name);
    finder.describe(component);
    // An unknown name must be caught here, as calling an empty std::function throws.
    return finder.sequence ? finder.sequence() : Sequence{};
}

} // namespace engine
