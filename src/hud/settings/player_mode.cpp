/*
 * Adds to a HUD button the option of fading out and loading the first level on a completed press.
 * The same flag decides whether ForceNormalMesh has any effect.
 */
#include "hud/settings/player_mode.h"

#include "menus/menu_manager.h"

void JX_PlayerMode::Describe(engine::Schema<JX_PlayerMode>& schema) {
    schema.Extends<JX_HudButton>().Field("doFadeOutAndLoadFirstLevelAfterSelection",
                                         &JX_PlayerMode::doFadeOutAndLoadFirstLevelAfterSelection);
}

void JX_PlayerMode::ApplyHudElementEffects() {
    JX_HudButton::ApplyHudElementEffects();
    if (doFadeOutAndLoadFirstLevelAfterSelection && isElementPressUpAndFingerReleased()) {
        JX_MenuManager::Instance->DoFadeOutAndLoadFirstLevel();
        // Cleared once the fade has been requested, so that a further tap does not request it
        // again.
        isTouchable = false;
    }
}

// A button that starts the level keeps its present mesh.
void JX_PlayerMode::ForceNormalMesh() {
    if (!doFadeOutAndLoadFirstLevelAfterSelection) ChangeMesh(normalMesh);
}
