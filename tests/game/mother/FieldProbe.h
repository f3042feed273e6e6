#pragma once

#include "engine/reflection/Describer.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// A component's described field by name, live: what a trace of it shows,
// including the fields the component keeps to itself.
template <class T> T& describedField(engine::Component& component, std::string_view name) {
    class Probe final : public engine::Describer {
    public:
        explicit Probe(std::string_view wanted) : wanted_(wanted) {}
        T* found = nullptr;

    protected:
        void visitField(std::string_view name, engine::FieldValue value) override {
            if (name != wanted_) return;
            if (T** typed = std::get_if<T*>(&value)) found = *typed;
        }

    private:
        std::string_view wanted_;
    };
    Probe probe(name);
    probe.describe(component);
    if (!probe.found) throw std::logic_error("no described field " + std::string(name));
    return *probe.found;
}

// What a described reference field points at, read while the field is
// visited: the slot a describer is shown lives only for that visit.
template <class Target>
Target* describedReference(engine::Component& component, std::string_view name) {
    class Probe final : public engine::Describer {
    public:
        explicit Probe(std::string_view wanted) : wanted_(wanted) {}
        Target* found = nullptr;

    protected:
        void visitField(std::string_view name, engine::FieldValue value) override {
            if (name != wanted_) return;
            engine::RefSlot** ref = std::get_if<engine::RefSlot*>(&value);
            if (!ref) return;
            if constexpr (std::is_same_v<Target, engine::SceneObject>)
                found = (*ref)->targetObject();
            else
                found = (*ref)->targetComponent();
        }

    private:
        std::string_view wanted_;
    };
    Probe probe(name);
    probe.describe(component);
    return probe.found;
}

// The component a described reference field points at; null for none.
inline engine::Component* describedTarget(engine::Component& component, std::string_view name) {
    return describedReference<engine::Component>(component, name);
}
