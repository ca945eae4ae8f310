#pragma once

#include "hud/elements/hud_button.h"

/// A choice of how many play, which may also start the first level.
class JX_PlayerMode : public JX_HudButton {
public:
    static void Describe(engine::Schema<JX_PlayerMode>& schema);

    void ApplyHudElementEffects() override;
    void ForceNormalMesh();

private:
    bool doFadeOutAndLoadFirstLevelAfterSelection = false;
};

class JX_PlayerModeSingle : public JX_PlayerMode {};
class JX_PlayerModeTwo : public JX_PlayerMode {};
