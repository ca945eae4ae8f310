#pragma once

#include "hud/elements/hud_element.h"

/// The whole view, beneath every other element: a finger that nothing else takes paints. It brings the palette with it.
class JX_HudTerrainPainter : public JX_HudElement {
public:
    static inline Ref<JX_HudTerrainPainter> Instance;

    void OnCreate() override { Instance = this; }
    void OnAddedToHudManager() override;
    void OnRemovedFromHudManager() override;
    void Reset() override;
    void ApplyHudElementEffects() override;

    /// Lets the player paint while the rest of the controls are off.
    void AllowPaintingDuringTutorial() { allowPaintingDuringTutorial = true; }
    void EndAllowPaintingDuringTutorial() { allowPaintingDuringTutorial = false; }
    Vec2 GetRelativeClickPosition() const { return relativeClickPosition; }
    /// Fades the other controls, so that the player sees the ground under them while painting.
    void HideHud();
    void ShowHud();

protected:
    void DoOnClickEvents(Vec2 point) override { fingerPosition = point; }

private:
    static constexpr int kNoFinger = -1;

    /// False when there is no paint.
    bool Paint();
    void Rest();

    Vec2 fingerPosition;
    int lastLockedTouchId = kNoFinger;
    bool allowPaintingDuringTutorial = false;
};
