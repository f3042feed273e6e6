/*
 * Draws one field at a time by dispatching on the type of pointer its variant holds. Plain values
 * go straight to an ImGui widget that writes through the pointer, a rotation is edited as Euler
 * degrees, and clips and references are shown as text without being editable. Lists and records
 * open a tree node and come back through the same dispatch, so nesting needs no code of its own.
 */
#include "desktop/FieldEditor.h"

#include "engine/audio/AudioClip.h"
#include "engine/math/Euler.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/ComponentRegistry.h"

#include <imgui.h>
#include <imgui_stdlib.h>
#include <string>

namespace desktop {

namespace {

// Joins the lambdas below into one callable, so std::visit picks the overload by the pointer's
// type.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

constexpr float kDragSpeed = 0.01f;

// An object shows as its path and a component as its object's path, then # and its registered
// name; an unset slot of either kind reads none.
std::string targetOf(const engine::RefSlot& slot) {
    if (slot.wantsObject()) {
        const engine::SceneObject* object = slot.targetObject();
        return object ? object->path() : "none";
    }
    const engine::Component* component = slot.targetComponent();
    if (!component) return "none";
    return component->object().path() + "#" +
           engine::ComponentRegistry::instance().nameOf(*component);
}

void editRotation(const char* label, engine::Quat& rotation) {
    engine::Vec3 degrees = engine::toEulerDegrees(rotation);
    // Written back only on an edit, so a field merely on display isn't altered by the round trip
    // through degrees.
    if (ImGui::DragFloat3(label, &degrees.x, 0.5f)) rotation = engine::fromEulerDegrees(degrees);
}

} // namespace

void FieldEditor::visitField(std::string_view name, engine::FieldValue value) {
    // The copy supplies the terminating null that ImGui needs and a string_view doesn't promise.
    edit(std::string(name).c_str(), value);
}

void FieldEditor::edit(const char* label, engine::FieldValue value) {
    std::visit(
        Overloaded{
            [label](int* v) { ImGui::InputInt(label, v); },
            [label](float* v) { ImGui::DragFloat(label, v, kDragSpeed); },
            [label](bool* v) { ImGui::Checkbox(label, v); },
            [label](std::string* v) { ImGui::InputText(label, v); },
            [label](engine::Vec2* v) { ImGui::DragFloat2(label, &v->x, kDragSpeed); },
            [label](engine::Vec3* v) { ImGui::DragFloat3(label, &v->x, kDragSpeed); },
            [label](engine::Quat* v) { editRotation(label, *v); },
            [label](engine::Color* v) { ImGui::ColorEdit4(label, &v->x); },
            [label](const engine::AudioClip** v) {
                ImGui::LabelText(label, "%s", *v ? (*v)->name.c_str() : "none");
            },
            [label](engine::RefSlot* v) { ImGui::LabelText(label, "%s", targetOf(*v).c_str()); },
            [label](engine::ListSlot* v) {
                // The label alone is the id, so the node stays open when the size shown after it
                // changes.
                if (!ImGui::TreeNode(label, "%s [%zu]", label, v->size())) return;
                for (std::size_t i = 0; i < v->size(); ++i)
                    v->element(i, [i](engine::FieldValue element) {
                        // Indices repeat from list to list; the id the open tree node pushed keeps
                        // their widgets apart.
                        edit(std::to_string(i).c_str(), element);
                    });
                ImGui::TreePop();
            },
            [label](engine::RecordSlot* v) {
                if (!ImGui::TreeNode(label)) return;
                FieldEditor record;
                v->describe(record);
                ImGui::TreePop();
            },
        },
        value);
}

} // namespace desktop
