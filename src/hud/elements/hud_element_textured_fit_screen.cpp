/*
 * Scales x and y to the game size and keeps the object's own z scale.
 */
#include "hud/elements/hud_element_textured_fit_screen.h"

#include "framework/camera/configuration_manager.h"

void JX_HudElementTexturedFitScreen::SetScale() {
    Owner().SetLocalScale(Vec3(JX_ConfigurationManager::GetInstance()->GetGameSize(), Owner().LocalScale().z));
}
