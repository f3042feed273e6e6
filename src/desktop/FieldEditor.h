#pragma once

#include "engine/reflection/Describer.h"

namespace desktop {

// Draws a component's fields as inspector widgets bound to the fields
// themselves, so an edit takes effect on the frame it is made. Needs a
// current ImGui frame.
class FieldEditor final : public engine::Describer {
protected:
    void visitField(std::string_view name, engine::FieldValue value) override;

private:
    // One field's widget under `label`, which ImGui also takes as its id.
    static void edit(const char* label, engine::FieldValue value);
};

} // namespace desktop
