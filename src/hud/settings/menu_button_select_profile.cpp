/*
 * Shows the current profile's name on a menu button, shrunk to fit, and hides the button when no
 * profile is usable. Initialize records the label's scale before any name is fitted, and each
 * later fitting starts from that record.
 */
#include "hud/settings/menu_button_select_profile.h"

#include "engine/graphics/text_mesh.h"
#include "services/profiles/profile_manager.h"
#include "services/text/text_manager.h"

void JX_MenuButtonSelectProfile::Describe(engine::Schema<JX_MenuButtonSelectProfile>& schema) {
    schema.Extends<JX_HudMenuButtonWithText>().Field("maxXSize", &JX_MenuButtonSelectProfile::maxXSize);
}

void JX_MenuButtonSelectProfile::Initialize() {
    JX_HudMenuButtonWithText::Initialize();
    initialTextScale = textMesh->Owner().LocalScale();
}

void JX_MenuButtonSelectProfile::Reset() {
    JX_HudMenuButtonWithText::Reset();
    // Outside the HUD only the base reset takes place; the name and isTouchable stay as they were.
    if (!isAddedToHudManager) return;
    isTouchable = !JX_ProfileManager::Instance->AllProfilesAreEmptyOrCorrupted();
    if (isTouchable) {
        SetProfileName();
    } else {
        Hide();
    }
}

void JX_MenuButtonSelectProfile::SetProfileName() {
    ChangeToCurrentLanguageFont();
    SetText(JX_ProfileManager::Instance->GetCurrentProfileName());
    Object& label = textMesh->Owner();
    // Restored before measuring, or the shrinking for an earlier long name would carry over into
    // this width.
    label.SetLocalScale(initialTextScale);
    const float width = textMesh->WorldBounds().Size().x;
    // A name 550 wide with a limit of 275 gets the factor 0.5 on x and y, which keeps its
    // proportions; z is unchanged. Narrower names are never stretched.
    if (width > maxXSize) label.SetLocalScale(initialTextScale * Vec3(Vec2(maxXSize / width), 1));
}

void JX_MenuButtonSelectProfile::Sync(Ref<JX_HudElement> source) {
    JX_HudMenuButtonWithText::Sync(source);
    JX_TextManager::CloneTextMeshes(hud::FindLabel(source->Owner()), textMesh);
}
