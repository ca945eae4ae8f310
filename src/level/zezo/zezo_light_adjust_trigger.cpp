/*
 * Passes the trigger's hideLight setting to the level's light, unforced, so the pool of light
 * changes size gradually.
 */
#include "level/zezo/zezo_light_adjust_trigger.h"

#include "level/zezo/logic_zezo_light.h"

void JX_ZezoLightAdjustTrigger::Describe(engine::Schema<JX_ZezoLightAdjustTrigger>& schema) {
    schema.Extends<JX_LogicZezoTrigger>().Field("hideLight", &JX_ZezoLightAdjustTrigger::hideLight);
}

void JX_ZezoLightAdjustTrigger::OnUpdateActivated() {
    JX_LogicZezoLight::Instance->SetHidden(hideLight, false);
}
