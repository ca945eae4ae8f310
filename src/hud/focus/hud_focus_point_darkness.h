#pragma once

#include "hud/elements/hud_element_textured.h"
#include "hud/focus/darkness_type.h"

namespace engine {
class Renderer;
}

/// Darkens everything but a hole around one point. It shows by closing in on the point and hides by opening out.
class JX_HudFocusPointDarkness : public JX_HudElementTextured {
public:
    static inline Ref<JX_HudFocusPointDarkness> Instance;

    static void Describe(engine::Schema<JX_HudFocusPointDarkness>& schema);

    void OnCreate() override { Instance = this; }
    void Initialize() override;
    void OnInitializeLevel() override { ForceHide(); }
    void OnRemovedFromHudManager() override { ForceHide(); }
    void Reset() override;
    void OnLateUpdate() override;
    void SetScale() override;
    void Show() override;
    void Hide() override { isHiding = true; }
    void ForceHide() override;

    /// Sets the next show up. The position is in fractions of the HUD; the hole is a seventh or so of the scale across.
    void SetFocusPoint(DarknessType type, Vec2 relativePosition, float zDisplacement, HudAlignment corner, float speed,
                       bool closesIn, Vec3 closedScale, Vec3 openScale, float alpha, bool doTorchEffect);
    void UpdateFocusPosition(Vec2 relativePosition) { PlaceAt(relativePosition); }
    bool HasFinishedShowing() const { return currentScale == 0; }

private:
    void SetAllDrawn(bool drawn);

    std::vector<Ref<engine::Renderer>> sheets;  // the hole and the quads around it
    engine::MaterialPtr fullDarknessMaterial;
    engine::MaterialPtr translucidMaterial;
    Vec3 minScale{1, 1, 1};
    Vec3 maxScale{1, 1, 1};
    float currentScale = 1;     // 0 closed in, 1 opened out
    float transitionSpeed = 1;  // of that, a second
    bool initialTransition = false;
    bool isHiding = false;
    bool TorchEffect = false;
    float torchPhase = 0;  // radians
};
