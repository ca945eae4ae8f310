/*
 * Declares a button that holds a background controller and the move to ask of it.
 */
#pragma once

#include "hud/elements/hud_button.h"
#include "menus/select_level/background_move_direction.h"

class JX_HudMenuBackgroundController;

/// An arrow to a neighbouring world.
class JX_HudChangeSelectLevelWorld : public JX_HudButton {
public:
    static void Describe(engine::Schema<JX_HudChangeSelectLevelWorld>& schema);

    void ApplyHudElementEffects() override;

private:
    Ref<JX_HudMenuBackgroundController> menuBackgroundController;
    // Left at this default, a press sends the camera back to rest.
    BackgroundMoveDirection moveDirection = BackgroundMoveDirection::ToCenter;
    bool force = false;  // jumps instead of gliding
};
