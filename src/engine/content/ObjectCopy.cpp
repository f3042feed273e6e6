/*
 * Duplicates a live object tree depth first: each object takes its tag, layer and components
 * before its children are made. Component values travel as JSON text, written by ComponentJson and
 * read back through FieldReader, so a copy receives what that form carries. The root is handled
 * apart from the rest, since its pose comes from the caller.
 */
#include "engine/content/ObjectCopy.h"

#include "engine/content/ComponentJson.h"
#include "engine/content/FieldReader.h"
#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/ComponentRegistry.h"

namespace engine {

SceneObject& ObjectCopy::make(const SceneObject& original, const Vec3& position,
                              const Quat& rotation) {
    SceneObject& copy = original.scene().createObject(original.name());
    copy.setActive(false);
    copy.setPosition(position);
    copy.setRotation(rotation);
    copyUnder(original, copy);
    return copy;
}

void ObjectCopy::copyUnder(const SceneObject& original, SceneObject& copy) {
    copy.setTag(original.tag());
    copy.setLayer(original.layer());
    copyComponents(original, copy);
    for (const SceneObject* child : original.children()) {
        SceneObject& childCopy = copy.scene().createObject(child->name(), &copy);
        // Children take the template's own flag at once; just the root is held inactive, so
        // showing the root is all a caller has to do.
        childCopy.setActive(child->activeSelf());
        childCopy.setLocalPosition(child->localPosition());
        childCopy.setLocalRotation(child->localRotation());
        copyUnder(*child, childCopy);
    }
}

// Through the scene file's own forms, so that a copy holds exactly what a
// designer could have written for it.
void ObjectCopy::copyComponents(const SceneObject& original, SceneObject& copy) {
    const ComponentRegistry& registry = ComponentRegistry::instance();
    for (const auto& component : original.components()) {
        Component* made = registry.create(registry.nameOf(*component), copy);
        if (!made) continue; // a run-time helper such as a tween, not part of the template
        const FieldReader::Json fields =
            FieldReader::Json::parse(ComponentJson::fields(*component));
        FieldReader reader(copy.scene(), fields, {});
        // A refused field costs a warning, not the copy: the component stays and the remaining
        // ones are still copied.
        if (const Refusal refusal = reader.fill(*made))
            Log::warning("{}: copy of {}: {}", original.path(), registry.nameOf(*component),
                         refusal.reason());
        made->setEnabled(component->enabled());
    }
}

} // namespace engine
