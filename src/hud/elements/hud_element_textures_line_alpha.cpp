/*
 * Widens the band with the game area, unless fixedScale is off.
 */
#include "hud/elements/hud_element_textures_line_alpha.h"

#include "framework/camera/configuration_manager.h"
#include "hud/hud_manager.h"

void JX_HudElementTexturesLineAlpha::SetScale() {
    if (!fixedScale) return;
    constexpr float kOverhang = 1.01f;
    // An initialScale.x of half basicHudSize.x gives a band of 0.5 * 1.01 = 0.505 game widths.
    const float share = initialScale.x / JX_HudManager::Instance->basicHudSize.x;
    Owner().SetLocalScale({share * JX_ConfigurationManager::GetInstance()->GetGameSize().x * kOverhang, 1, 1});
}
