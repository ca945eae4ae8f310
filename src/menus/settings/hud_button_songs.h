#pragma once

#include "hud/elements/hud_button.h"
#include "services/profiles/settings_unviewed_elements.h"

/// Chooses one of the two arrangements of the songs as soon as it is pressed, and stays lit while that one is chosen.
class JX_HudButtonSongs : public JX_HudButton {
public:
    static void Describe(engine::Schema<JX_HudButtonSongs>& schema);

    void OnAddedToHudManager() override;
    void OnRemovedFromHudManager() override;
    void ApplyHudElementEffects() override;
    void SetTouched(bool touched) override;

protected:
    virtual bool ChoosesNewSongs() const = 0;

private:
    void SetSongs();

    SettingsUnviewedElements UnviewedEvent{};
    HudMesh SelectedTouchedMesh;
};

class JX_HudButtonNewSongs : public JX_HudButtonSongs {
private:
    bool ChoosesNewSongs() const override { return true; }
};

class JX_HudButtonOldSongs : public JX_HudButtonSongs {
private:
    bool ChoosesNewSongs() const override { return false; }
};
