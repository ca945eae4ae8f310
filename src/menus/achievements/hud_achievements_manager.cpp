/*
 * Fills four slots from an ordered list of achievements, one page at a time. Joining the HUD loads
 * the texts and adds the parts, and a Reset while on the HUD opens page 1. Setting a page rewrites
 * the slots, the markers and the targets of the two arrows. No field holds the current page: the
 * arrows carry its neighbours, and pressing one calls SetPage again.
 */
#include "menus/achievements/hud_achievements_manager.h"

#include "engine/graphics/text_mesh.h"
#include "framework/world/game_world_manager.h"
#include "hud/elements/hud_text.h"
#include "hud/hud_manager.h"
#include "menus/achievements/achievement_icon.h"
#include "menus/achievements/hud_achievements_change_page.h"
#include "services/text/text_manager.h"

namespace {

constexpr const char* kTextPack = "achievements";

void Write(JX_HudText& label, const std::string& textID, bool held) {
    hud::UseSelectedLanguageFont(*label.GetTextMesh());
    label.SetText(hud::LookUpText(kTextPack, textID));
    // Selection stands for an achievement that is held, not for the focus of the menu.
    label.SetSelected(held);
}

}  // namespace

void JX_HudAchievementsManager::Slot::Describe(engine::Schema<Slot>& schema) {
    schema.Required("background", &Slot::background)
        .Required("icon", &Slot::icon)
        .Required("title", &Slot::title)
        .Required("text", &Slot::text);
}

void JX_HudAchievementsManager::Describe(engine::Schema<JX_HudAchievementsManager>& schema) {
    using Self = JX_HudAchievementsManager;
    schema.Extends<JX_HudElement>()
        .Required("achievementsOrderedList", &Self::achievementsOrderedList)
        .Required("slots", &Self::slots)
        .Required("pageMarkers", &Self::pageMarkers)
        .Required("nextPage", &Self::nextPage)
        .Required("previousPage", &Self::previousPage)
        .Field("lockedAchievementBackground", &Self::lockedAchievementBackground)
        .Field("unLockedAchievementBackground", &Self::unLockedAchievementBackground)
        .Field("selectedPage", &Self::selectedPage)
        .Field("unselectedPage", &Self::unselectedPage)
        .Field("lockedIconColor", &Self::lockedIconColor);
}

void JX_HudAchievementsManager::OnAddedToHudManager() {
    // SetSlot looks its texts up in this pack, so it has to be loaded before a page is set.
    JX_TextManager::Instance->LoadTextPack(kTextPack);
    for (const auto part : Parts()) JX_HudManager::Instance->AddHudElement(part->Name());
}

void JX_HudAchievementsManager::OnRemovedFromHudManager() {
    JX_TextManager::Instance->UnLoadTextPack(kTextPack);
    for (const auto part : Parts()) JX_HudManager::Instance->RemoveHudElement(part->Name());
}

void JX_HudAchievementsManager::Reset() {
    JX_HudElement::Reset();
    // Without the test, a reset while the screen is away would put the next arrow on the HUD by
    // itself.
    if (isAddedToHudManager) SetPage(1);
}

void JX_HudAchievementsManager::SetPage(int page) {
    // Page 3 starts at (3 - 1) * 4 = 8 and shows entries 8 to 11. A page outside 1 to 6 makes at()
    // throw before a slot has changed.
    for (int i = 0; i < kSlots; ++i) SetSlot(slots[i], achievementsOrderedList.at((page - 1) * kSlots + i));
    for (int i = 0; i < kPages; ++i) pageMarkers[i]->SetMesh(i + 1 == page ? selectedPage : unselectedPage);
    // Page 1 gives this arrow 0 and page 6 gives the other 7, which are no pages, so the arrow
    // concerned is taken off the HUD below.
    previousPage->pageToSet = page - 1;
    nextPage->pageToSet = page + 1;
    JX_HudManager::Instance->SetOnHud(previousPage->Name(), page > 1);
    JX_HudManager::Instance->SetOnHud(nextPage->Name(), page < kPages);
}

void JX_HudAchievementsManager::SetSlot(const Slot& slot, Achievements achievement) const {
    const bool held =
        JX_GameWorldManager::Instance->EventHappened(JX_GameWorldManager::AchievementToEvent(achievement));
    // The name of the enum value is the ID of the title, and with "_text" added that of the
    // description. Renaming a value therefore needs the same change in the text pack.
    const std::string name(engine::NameOf(achievement));
    Write(*slot.title, name, held);
    Write(*slot.text, name + "_text", held);
    slot.background->SetMesh(held ? unLockedAchievementBackground : lockedAchievementBackground);
    slot.icon->SetMesh(GetAchievementIcon(achievement));
    slot.icon->GetComponent<engine::Renderer>()->SetColor(held ? engine::kWhite : lockedIconColor);
}

// Adding and removing both walk this list, so a new part belongs here to come and go with the
// screen.
std::vector<Ref<JX_HudElement>> JX_HudAchievementsManager::Parts() const {
    std::vector<Ref<JX_HudElement>> parts{previousPage, nextPage};
    parts.insert(parts.end(), pageMarkers.begin(), pageMarkers.end());
    for (const Slot& slot : slots) parts.insert(parts.end(), {slot.background, slot.icon, slot.title, slot.text});
    return parts;
}
