/*
 * Swaps the button's mesh when the trigger activates and when it is released, with a sound on the
 * way down only.
 */
#include "level/triggers/logic_trigger_button.h"

#include "engine/graphics/mesh_renderer.h"

void JX_LogicTriggerButton::Describe(engine::Schema<JX_LogicTriggerButton>& schema) {
    // Both handlers use thisMFilter without a null test, so the data must set it.
    schema.Extends<JX_LogicTrigger>()
        .Required("thisMFilter", &JX_LogicTriggerButton::thisMFilter)
        .Required("mfilterActivated", &JX_LogicTriggerButton::mfilterActivated)
        .Required("mfilterDisactivated", &JX_LogicTriggerButton::mfilterDisactivated);
}

void JX_LogicTriggerButton::OnActivated() {
    thisMFilter->SetMesh(mfilterActivated);
    PlayFx("Pisar boton");
}

void JX_LogicTriggerButton::OnDisactivated() {
    thisMFilter->SetMesh(mfilterDisactivated);
}
