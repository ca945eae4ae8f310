/*
 * Fades the glow's tint towards a target in small steps, one per logic update. SetColor only looks
 * up a new target, UpdateLogic moves the shown colour there, and ForceToTargetColor skips the
 * fade.
 */
#include "level/zezo/logic_zezo_aura.h"

#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/world/game_world_manager.h"
#include "level/color_fade.h"

void JX_LogicZezoAura::Describe(engine::Schema<JX_LogicZezoAura>& schema) {
    schema.Extends<JX_Logic>().Field("changeColorSpeed", &JX_LogicZezoAura::changeColorSpeed);
}

void JX_LogicZezoAura::OnCreate() {
    if (!Instance) Instance = this;
    sprite = GetComponent<JX_GraphicsSpriteWithMultipleAtlas>();
}

void JX_LogicZezoAura::UpdateLogic() {
    JX_Logic::UpdateLogic();
    // A tint put on through SetAuraColor leaves currentColor alone, so it lasts only while no fade
    // is running.
    if (currentColor == targetColor) return;
    currentColor = FadeTowards(currentColor, targetColor, changeColorSpeed * engine::DeltaTime());
    SetAuraColor(currentColor);
}

void JX_LogicZezoAura::SetColor(TerrainColor color) {
    targetColor = JX_GameWorldManager::Instance->GetZezoAuraColor(color);
}

void JX_LogicZezoAura::ForceToTargetColor() {
    currentColor = targetColor;
    SetAuraColor(currentColor);
}

void JX_LogicZezoAura::SetAuraColor(Color color) {
    sprite->SetColor(color);
}

void JX_LogicZezoAura::SetAuraBurningColor(Color color) {
    sprite->SetColor("_BurningColor", color);
}
