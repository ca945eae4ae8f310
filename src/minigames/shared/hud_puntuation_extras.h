#pragma once

#include "hud/elements/hud_text.h"

/// Shows, in the extras menu, the best score of the minigame that was pointed at last.
class JX_HudPuntuationExtras : public JX_HudText {
public:
    static inline Ref<JX_HudPuntuationExtras> Instance;

    void OnCreate() override { Instance = this; }
    void OnAddedToHudManager() override;
    void UpdateText() override;

    void SetMinigame(std::string minigame);

private:
    std::string mMinigameName;
};
