#pragma once

#include "framework/logic/logic.h"

class JX_HudFocusPointDarkness;

/// Darkens the screen of a dark level, all but a pool of light around the Zezo.
class JX_LogicZezoLight : public JX_Logic {
public:
    static inline Ref<JX_LogicZezoLight> Instance;

    static void Describe(engine::Schema<JX_LogicZezoLight>& schema);

    void OnCreate() override { Instance = this; }
    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;

    /// Lifts the darkness or brings it back; with `force`, the pool of light skips its growing or shrinking.
    void SetHidden(bool hide, bool force);

private:
    void EndLevel();
    Vec2 FocusPosition() const;

    float transitionSpeed = 1;
    float darknessSize = 1500;
    float darknessSizeHidden = 10000;
    bool moveWithZezo = true;
    bool doTorchEffect = true;

    Ref<JX_HudFocusPointDarkness> darkness;
    bool hasToRemoveAfterEndLevel = false;
    bool firstFrame = false;
};
