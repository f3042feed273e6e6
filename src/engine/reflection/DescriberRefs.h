/*
 * Binds and reads reference fields through one interface, choosing at compile time between a field
 * that holds an object and one that holds a component.
 */
#pragma once

#include "engine/reflection/Describer.h"

namespace engine {

template <class T> bool Describer::TypedRef<T>::bind(SceneObject* object, Component* component) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        ref_ = object;
        return object != nullptr;
    } else {
        // The cast gives null for a null component and for one of another type, so a failed bind
        // also clears what the field held before.
        T* target = dynamic_cast<T*>(component);
        ref_ = target;
        return target != nullptr;
    }
}

template <class T> SceneObject* Describer::TypedRef<T>::targetObject() const {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return ref_.get();
    } else {
        T* target = ref_.get();
        return target ? &target->object() : nullptr;
    }
}

template <class T> Component* Describer::TypedRef<T>::targetComponent() const {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return nullptr;
    } else {
        return ref_.get();
    }
}

} // namespace engine
