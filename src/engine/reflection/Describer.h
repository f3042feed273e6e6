#pragma once

#include "engine/math/Math.h"
#include "engine/memory/Ref.h"
#include "engine/reflection/Describable.h"
#include "engine/sequence/Sequence.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

struct AudioClip;
class Component;
class SceneObject;

// The argument of an operation called by name: none, int, float, bool or text.
using OperationArg = std::variant<std::monostate, int, float, bool, std::string>;
enum class ArgKind { None, Int, Float, Bool, String };

// An operation or a named sequence as its type describes it: it runs on whichever
// component of that type it is handed, so one table per type serves every instance.
using OperationThunk = std::function<void(Describable&, const OperationArg&)>;
using SequenceThunk = std::function<Sequence(Describable&)>;

// A reference field as the describers see it, whatever its target type.
class RefSlot {
public:
    virtual ~RefSlot() = default;
    // Binds to `object` when the field wants an object, else to `component`;
    // false when that is null or does not fit.
    virtual bool bind(SceneObject* object, Component* component) = 0;
    virtual bool wantsObject() const = 0;
    virtual SceneObject* targetObject() const = 0;
    virtual Component* targetComponent() const = 0;
};

class ListSlot;
class RecordSlot;

// The values a scene file may give a number field, both ends included; for
// a vector, each of its parts. Counts the game allocates by and sizes the
// physics and the navigation mesh take in are bounded so.
struct FieldRange {
    double least;
    double most;
};

using FieldValue = std::variant<int*, float*, bool*, std::string*, Vec2*, Vec3*, Quat*, Color*,
                                const AudioClip**, RefSlot*, ListSlot*, RecordSlot*>;

class ListSlot {
public:
    virtual ~ListSlot() = default;
    virtual std::size_t size() const = 0;
    virtual void resize(std::size_t size) = 0;
    // Calls `visit` with element `index` seen as a field value.
    virtual void element(std::size_t index, const std::function<void(FieldValue)>& visit) = 0;
};

class RecordSlot {
public:
    virtual ~RecordSlot() = default;
    virtual void describe(class Describer& describer) = 0;
};

// Walks a component's fields, operations and named sequences. Scene loading,
// calls by name, UI bindings, delayed calls and tracing all see a component
// through one `describe`.
class Describer {
public:
    virtual ~Describer() = default;

    void describe(Describable& described);

    template <class T> void field(std::string_view name, T& value) {
        visitField(name, slot(value));
    }
    // An int, float or vector field that a scene file may set within `range` only.
    template <class T> void field(std::string_view name, T& value, FieldRange range) {
        static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> ||
                          std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>,
                      "a range bounds numbers");
        visitRangedField(name, &value, range);
    }
    template <class T> void field(std::string_view name, Ref<T>& ref) {
        TypedRef<T> adapter(ref);
        visitField(name, &adapter);
    }
    template <class T> void field(std::string_view name, std::vector<T>& list) {
        TypedList<T> adapter(list, *this);
        visitField(name, &adapter);
    }

    template <class C> void operation(std::string_view name, void (C::*method)()) {
        visitOperation(name, ArgKind::None, [method](Describable& self, const OperationArg&) {
            (static_cast<C&>(self).*method)();
        });
    }
    template <class C, class A> void operation(std::string_view name, void (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        visitOperation(name, argKind<Arg>(), [method](Describable& self, const OperationArg& arg) {
            (static_cast<C&>(self).*method)(std::get<Arg>(arg));
        });
    }
    template <class C> void sequence(std::string_view name, Sequence (C::*body)()) {
        visitSequence(name, [body](Describable& self) { return (static_cast<C&>(self).*body)(); });
    }

protected:
    virtual void visitField(std::string_view name, FieldValue value) = 0;
    // Seen as any other field but by those that fill fields.
    virtual void visitRangedField(std::string_view name, FieldValue value, FieldRange) {
        visitField(name, value);
    }
    virtual void visitOperation(std::string_view, ArgKind, const OperationThunk&) {}
    virtual void visitSequence(std::string_view, const SequenceThunk&) {}

    template <class T> FieldValue slot(T& value) {
        if constexpr (std::is_class_v<T> && requires(T & t, Describer & d) { t.describe(d); }) {
            records_.push_back(std::make_unique<TypedRecord<T>>(value));
            return records_.back().get();
        } else {
            return &value;
        }
    }

private:
    template <class T> class TypedRef;
    template <class T> class TypedList;
    template <class T> class TypedRecord;

    template <class Arg> static constexpr ArgKind argKind() {
        if constexpr (std::is_same_v<Arg, int>)
            return ArgKind::Int;
        else if constexpr (std::is_same_v<Arg, float>)
            return ArgKind::Float;
        else if constexpr (std::is_same_v<Arg, bool>)
            return ArgKind::Bool;
        else {
            static_assert(std::is_same_v<Arg, std::string>,
                          "operations take int, float, bool or std::string");
            return ArgKind::String;
        }
    }

    std::vector<std::unique_ptr<RecordSlot>> records_;
};

template <class T> class Describer::TypedRef final : public RefSlot {
public:
    explicit TypedRef(Ref<T>& ref) : ref_(ref) {}
    bool bind(SceneObject* object, Component* component) override;
    bool wantsObject() const override { return std::is_same_v<T, SceneObject>; }
    SceneObject* targetObject() const override;
    Component* targetComponent() const override;

private:
    Ref<T>& ref_;
};

template <class T> class Describer::TypedRecord final : public RecordSlot {
public:
    explicit TypedRecord(T& record) : record_(record) {}
    void describe(Describer& describer) override { record_.describe(describer); }

private:
    T& record_;
};

template <class T> class Describer::TypedList final : public ListSlot {
public:
    TypedList(std::vector<T>& list, Describer& owner) : list_(list), owner_(owner) {}
    std::size_t size() const override { return list_.size(); }
    void resize(std::size_t size) override { list_.resize(size); }
    void element(std::size_t index, const std::function<void(FieldValue)>& visit) override {
        visitElement(list_[index], visit);
    }

private:
    template <class U>
    void visitElement(Ref<U>& ref, const std::function<void(FieldValue)>& visit) {
        TypedRef<U> adapter(ref);
        visit(&adapter);
    }
    template <class U> void visitElement(U& value, const std::function<void(FieldValue)>& visit) {
        visit(owner_.slot(value));
    }

    std::vector<T>& list_;
    Describer& owner_;
};

} // namespace engine

#include "engine/reflection/DescriberRefs.h"
