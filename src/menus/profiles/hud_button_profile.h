#pragma once

#include <array>

#include "hud/elements/hud_button_with_text.h"

namespace engine {
class MeshRenderer;
}

/// One profile slot: a card whose picture tells how far the player has come, with the name and the inks that were won.
/// The button's own mesh is the glow around the card while it is held.
class JX_HudButtonProfile : public JX_HudButtonWithText {
public:
    static void Describe(engine::Schema<JX_HudButtonProfile>& schema);

    void OnRemovedFromHudManager() override;
    void Reset() override;
    void ApplyHudElementEffects() override;
    void SetTouched(bool touched) override;
    void SetSelected(bool selected) override;

    int profileSlotNumber = 0;

private:
    void ReadSlot();
    void UpdateProfileAchievements();
    void HideProfileAchievements();
    void ShowLook();
    /// An index into `stageMeshes`.
    int Stage() const;
    Color NameColor() const;
    void OnTap();

    bool IsVacant() const { return emptyProfile && !corruptedProfile; }
    bool IsUsable() const { return !emptyProfile && !corruptedProfile; }

    Ref<engine::MeshRenderer> profileBar;
    /// The card before the first world, in each of the five, and after the end.
    std::array<HudMesh, 7> stageMeshes;
    HudMesh deleteMesh;
    bool emptyProfile = true;
    bool corruptedProfile = false;
};
