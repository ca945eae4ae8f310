/*
 * Sets x and y to relativeScale times the HUD's size, and z to 1.
 */
#include "hud/elements/hud_element_textured_tileable.h"

#include "hud/hud_manager.h"

void JX_HudElementTexturedTileable::SetScale() {
    Owner().SetLocalScale(Vec3(Vec2(relativeScale) * JX_HudManager::Instance->hudSize, 1));
}
