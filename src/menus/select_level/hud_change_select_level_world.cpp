/*
 * Turns a released press on the arrow into a Move of the background controller, with the direction
 * and force taken from the schema.
 */
#include "menus/select_level/hud_change_select_level_world.h"

#include "menus/select_level/hud_menu_background_controller.h"

void JX_HudChangeSelectLevelWorld::Describe(engine::Schema<JX_HudChangeSelectLevelWorld>& schema) {
    using Self = JX_HudChangeSelectLevelWorld;
    schema.Extends<JX_HudButton>()
        .Required("menuBackgroundController", &Self::menuBackgroundController)
        .Field("moveDirection", &Self::moveDirection)
        .Field("force", &Self::force);
}

void JX_HudChangeSelectLevelWorld::ApplyHudElementEffects() {
    JX_HudButton::ApplyHudElementEffects();
    // The schema requires the controller, so it is used without a null test.
    if (isElementPressUpAndFingerReleased()) menuBackgroundController->Move(moveDirection, force);
}
