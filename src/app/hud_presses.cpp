/*
 * Works out whether, and where, a simulated press would reach a HUD element. HudTakesPresses
 * checks the general state, and PixelThatPresses uses it before turning a place in the element
 * into a screen pixel and asking the HUD manager what a click there would hit.
 */
#include "app/hud_presses.h"

#include "hud/elements/hud_element.h"
#include "hud/hud_manager.h"
#include "hud/input/input_manager.h"
#include "menus/menu_manager.h"

namespace app {

bool HudTakesPresses() {
    const auto input = JX_InputManager::Instance;
    return input && input->CanStartUpdating() && input->IsInputEnabled() &&
           !JX_MenuManager::Instance->IsLoadingScreenActive();
}

std::optional<Vec2> PixelThatPresses(Ref<JX_HudElement> element, Vec2 place, int fingerId) {
    // The element is tested for null first, since the next check reads a field of it.
    if (!element || !element->isAddedToHudManager || !HudTakesPresses()) return std::nullopt;
    const JX_Quad& area = element->quad;
    // With a left bound of 2 and a width of 4, a place of 0.5 gives x = 4.
    const Vec2 point = Vec2(area.leftBound, area.bottomBound) + place * Vec2(area.width, area.height);
    const Vec2 pixel = JX_HudManager::Instance->HudToScreen(point);
    // Being inside the area is not enough: if the HUD manager picks another element for this pixel
    // and finger, there is no result.
    if (JX_HudManager::Instance->CheckIfItWouldClick(pixel, fingerId) != element) return std::nullopt;
    return pixel;
}

}  // namespace app
