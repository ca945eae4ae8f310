/*
 * Each card loads its slot into two flags, empty and corrupted, and works out its text, inks,
 * picture, name colour and response to a tap from them. Reset loads first and draws afterwards, so
 * the drawing never rests on old flags. The look also depends on the delete mode, which the delete
 * button holds, and on whether a name is being typed. A damaged slot is neither vacant nor usable:
 * it can be deleted but not played.
 */
#include "menus/profiles/hud_button_profile.h"

#include "engine/graphics/mesh_renderer.h"
#include "menus/menu_manager.h"
#include "menus/profiles/hud_button_delete_profile.h"
#include "services/profiles/profile_manager.h"

namespace {

constexpr int kClearedLevel = 600;
constexpr Color kGrey{0.5f, 0.5f, 0.5f};

constexpr std::pair<std::string_view, GameEvent> kInkIcons[] = {
    {"IconColorBlue", GameEvent::GetBlueColor},   {"IconColorBrown", GameEvent::GetBrownColor},
    {"IconColorGreen", GameEvent::GetGreenColor}, {"IconColorYellow", GameEvent::GetYellowColor},
    {"IconColorRed", GameEvent::GetRedColor},     {"IconColorBlack", GameEvent::GetEraserColor},
};

void ShowIcon(const Object& card, std::string_view icon, bool shown) {
    card.FindChild(icon)->GetComponent<engine::Renderer>()->SetEnabled(shown);
}

bool IsDeleteMode() {
    // The delete button keeps its flag when it leaves the screen, so the flag counts only while
    // the menu is in the profile selection.
    return JX_MenuManager::Instance->GetGameState() == GameState::SelectProfileMenu &&
           JX_HudButtonDeleteProfile::Instance->IsDeleteModeActivated();
}

bool IsNameBeingTyped() {
    // Asks for the state being entered, whereas IsDeleteMode asks for the current one.
    const GameState state = JX_MenuManager::Instance->nextGameState;
    return state == GameState::KeyboardInputProfileName || state == GameState::KeyboardInputProfileNameFirstTime;
}

}  // namespace

void JX_HudButtonProfile::Describe(engine::Schema<JX_HudButtonProfile>& schema) {
    using Self = JX_HudButtonProfile;
    schema.Extends<JX_HudButtonWithText>()
        .Field("profileSlotNumber", &Self::profileSlotNumber)
        .Required("profileBar", &Self::profileBar)
        .Field("stageMeshes", &Self::stageMeshes)
        .Required("deleteMesh", &Self::deleteMesh)
        .Rule("needs the number of a slot", [](const Self& button) {
            return button.profileSlotNumber >= 0 && button.profileSlotNumber < JX_ProfileManager::numProfiles;
        });
}

void JX_HudButtonProfile::OnRemovedFromHudManager() {
    JX_HudButtonWithText::OnRemovedFromHudManager();
    HideProfileAchievements();
}

void JX_HudButtonProfile::Reset() {
    if (!isAddedToHudManager) return;
    ReadSlot();
    JX_HudButtonWithText::Reset();
    UpdateProfileAchievements();
}

void JX_HudButtonProfile::ReadSlot() {
    JX_ProfileManager& profiles = *JX_ProfileManager::Instance;
    // Reading would overwrite whatever still waits to be saved.
    profiles.SaveIfNeeded();
    profiles.LoadProfile(profileSlotNumber);
    emptyProfile = profiles.IsProfileEmpty(profileSlotNumber);
    corruptedProfile = profiles.IsProfileCorrupted(profileSlotNumber);
}

void JX_HudButtonProfile::UpdateProfileAchievements() {
    const JX_ProfileManager& profiles = *JX_ProfileManager::Instance;
    // Damage is tested first, so such a slot shows the error whatever the empty flag says. A slot
    // that is just empty keeps the text the button already has.
    if (corruptedProfile) {
        SetText("ERROR: CORRUPTED FILE");
    } else if (!emptyProfile) {
        SetText(profiles.GetProfileName(profileSlotNumber));
    }
    for (const auto& [icon, event] : kInkIcons) {
        // The profile is not asked about its events unless the slot is usable, so vacant and
        // damaged cards show no inks.
        ShowIcon(Owner(), icon, IsUsable() && profiles.EventHappened(profileSlotNumber, event));
    }
    profileBar->SetMesh(stageMeshes.at(Stage()));
    profileBar->SetEnabled(true);
}

void JX_HudButtonProfile::HideProfileAchievements() {
    for (const auto& [icon, event] : kInkIcons) ShowIcon(Owner(), icon, false);
    profileBar->SetEnabled(false);
}

int JX_HudButtonProfile::Stage() const {
    const int level = IsUsable() ? JX_ProfileManager::Instance->GetProfileLevel(profileSlotNumber) : 0;
    // Levels up to 100 give picture 0, 101 gives (101 - 1) / 100 = 1, and 508 gives 5. From 600 on
    // it is the last index, 6. The subtraction keeps a round hundred such as 200 in the lower
    // group, and the maximum keeps level 0 from going negative.
    return level >= kClearedLevel ? static_cast<int>(stageMeshes.size()) - 1 : std::max(level - 1, 0) / 100;
}

Color JX_HudButtonProfile::NameColor() const {
    if (!IsUsable()) return IsNameBeingTyped() ? engine::kWhite : kGrey;
    // Only the first card is dark.
    return Stage() == 0 ? engine::kWhite : Color{0, 0, 0};
}

void JX_HudButtonProfile::SetTouched(bool touched) {
    isTouched = touched;
    ShowLook();
}

void JX_HudButtonProfile::SetSelected(bool selected) {
    isSelected = selected;
    ShowLook();
}

void JX_HudButtonProfile::ShowLook() {
    SetMesh(IsDeleteMode() ? deleteMesh : touchedMesh);
    // In delete mode the mesh marks the slots that hold something to delete, damaged ones
    // included. Otherwise it is the glow of a held or selected card.
    SetDrawn(IsDeleteMode() ? !IsVacant() : isTouched || isSelected);
    SetTextColor(NameColor());
}

void JX_HudButtonProfile::ApplyHudElementEffects() {
    JX_HudButtonWithText::ApplyHudElementEffects();
    isTouchable = !(IsDeleteMode() && IsVacant());
    if (isElementPressUpAndFingerReleased() && !IsNameBeingTyped()) OnTap();
}

// A damaged slot outside delete mode matches none of the branches, so tapping it does nothing.
void JX_HudButtonProfile::OnTap() {
    JX_MenuManager& menus = *JX_MenuManager::Instance;
    if (IsDeleteMode()) {
        if (IsVacant()) return;
        menus.profileSlotToDelete = profileSlotNumber;
        menus.SetGameState(GameState::DeleteProfileConfirmation);
    } else if (IsVacant()) {
        menus.currentProfileSlot = profileSlotNumber;
        menus.SetGameState(GameState::KeyboardInputProfileName);
    } else if (IsUsable()) {
        // Loads the slot again, after pending changes are saved, just before it becomes the
        // selected profile.
        ReadSlot();
        JX_ProfileManager::Instance->SetSelectedProfile(profileSlotNumber, true);
        menus.SetGameState(GameState::MainMenu);
    }
}
