#pragma once

#include <string>
#include <vector>

#include "hud/elements/hud_element.h"
#include "hud/pulse.h"

namespace engine {
class Renderer;
}

/// An arrow that bobs toward a point. Each child is one arrow, at unit distance on its side; one is drawn at a time.
class JX_HudTutorialArrow : public JX_HudElement {
public:
    static void Describe(engine::Schema<JX_HudTutorialArrow>& schema);

    void Initialize() override;
    void OnInitializeLevel() override { ForceHide(); }
    void OnRemovedFromHudManager() override { ForceHide(); }
    void Reset() override;
    void OnLateUpdate() override;
    void SetScale() override {}
    void SetRotation() override;
    void Show() override { hidden = isHiding = false; }
    void Hide() override { isHiding = true; }
    void ForceHide() override;
    void ForceShow();

    /// The position is in fractions of the HUD, the rotation in radians and the distance in HUD units.
    void SetFocusPoint(Vec2 relativePosition, float zDisplacement, HudAlignment corner, float rotation, float distance,
                       std::string enabledArrowName);
    void UpdateFocusPosition(Vec2 relativePosition) { PlaceAt(relativePosition); }

private:
    struct Arrow {
        Ref<engine::Renderer> renderer;
        Vec3 side;
    };

    void EndLevel();
    void UpdateArrows();

    std::vector<Arrow> arrows;
    std::string enabledArrow;
    float arrowsRotation = 0;
    float arrowsPositionScale = 1;

    Pulse bob;  // a factor on the distance
    float minScale = 0.8f;
    float maxScale = 1.2f;
    float scalingSpeed = 1;

    float currentAlpha = 0;
    float hideSpeed = 1.5f;  // alpha a second
    float showSpeed = 3.5f;
    bool isHiding = false;
};
