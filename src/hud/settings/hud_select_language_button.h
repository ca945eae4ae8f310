/*
 * Declares a language button whose meshes are reached through a table of member pointers, so that
 * registering and finding them share one list.
 */
#pragma once

#include "menus/buttons/hud_menu_button_with_text.h"
#include "services/text/language.h"

/// Opens the list of languages, and shows the emblem of the selected one on "LanguageFlag".
class JX_HudSelectLanguageButton : public JX_HudMenuButtonWithText {
public:
    static void Describe(engine::Schema<JX_HudSelectLanguageButton>& schema);

    void OnAddedToHudManager() override;
    void OnRemovedFromHudManager() override;
    void ApplyHudElementEffects() override;

private:
    // The table is shared by all instances, so a row stores which member to read and not a mesh.
    struct Flag {
        Language language;
        std::string_view field;
        HudMesh JX_HudSelectLanguageButton::*mesh;
    };
    static const Flag kFlags[];

    HudMesh SelectedLanguageFlag() const;

    HudMesh englishFlag, spanishFlag, frenchFlag, italianFlag, germanFlag, catalanFlag, internetFlag;
    HudMesh russianFlag, polishFlag, japaneseFlag, chineseFlag, koreanFlag, galicianFlag;
};
