/*
 * Lays the achievements out as a fixed grid whose pictures, texts and arrows are separate HUD
 * elements, tied to the screen by the data and refilled at each turn of the page.
 */
#pragma once

#include <array>
#include <vector>

#include "hud/elements/hud_element_textured.h"
#include "services/profiles/achievements.h"

class JX_HudAchievementsChangePage;
class JX_HudText;

/// The screen that lists the achievements, four to a page, and shows which of them the profile holds.
class JX_HudAchievementsManager : public JX_HudElement {
public:
    // The page buttons reach the screen through this, so OnCreate must have run before one is
    // pressed.
    static inline Ref<JX_HudAchievementsManager> Instance;

    /// The elements that show one achievement.
    struct Slot {
        static void Describe(engine::Schema<Slot>& schema);

        Ref<JX_HudElementTextured> background, icon;
        Ref<JX_HudText> title, text;
    };

    static void Describe(engine::Schema<JX_HudAchievementsManager>& schema);

    void OnCreate() override { Instance = this; }
    void OnAddedToHudManager() override;
    void OnRemovedFromHudManager() override;
    void Reset() override;

    /// Pages count from 1.
    void SetPage(int page);

private:
    static constexpr int kPages = 6;
    static constexpr int kSlots = 4;

    void SetSlot(const Slot& slot, Achievements achievement) const;
    std::vector<Ref<JX_HudElement>> Parts() const;

    // Six pages of four make 24 entries in the order shown: entry 0 is the first slot of page 1,
    // entry 23 the last of page 6.
    std::array<Achievements, kPages * kSlots> achievementsOrderedList{};
    std::array<Slot, kSlots> slots;
    std::array<Ref<JX_HudElementTextured>, kPages> pageMarkers;
    // SetPage overwrites the pageToSet of both, so a target set elsewhere lasts until the next
    // turn.
    Ref<JX_HudAchievementsChangePage> nextPage, previousPage;
    HudMesh lockedAchievementBackground, unLockedAchievementBackground;
    HudMesh selectedPage, unselectedPage;
    Color lockedIconColor = engine::kWhite;
};
