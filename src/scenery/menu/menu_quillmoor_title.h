#pragma once

#include "hud/elements/hud_element_textured_wo_scale.h"
#include "hud/pulse.h"
#include "scenery/breathing.h"

/// The game's name on the title page. It breathes, and a glint passes over it.
class JX_MenuQuillmoorTitle : public JX_HudElementTexturedWOScale {
public:
    static void Describe(engine::Schema<JX_MenuQuillmoorTitle>& schema);

    void Reset() override;
    void OnUpdate() override;

private:
    void UpdateEffects();

    bool scaling = true;
    float scalingSpeed = 1;
    float relativeScaling = 0.05f;
    float minAlpha = 0.6f;  // of the glint
    float maxAlpha = 0.8f;
    float alphaSpeed = 0;
    float offsetDisplacementSpeed = 1;  // passes a second

    Breathing breathing;
    Pulse currentA;
    float currentOffset = 0;
};
