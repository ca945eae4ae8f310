/*
 * Turns the finger's horizontal place on the control into a direction and passes it to the Zezo,
 * or Stop when the control is not activated. The direction is remembered between calls, together
 * with the place from which the next turn is measured.
 */
#include "hud/controls/hud_slider.h"

#include "framework/camera/game_camera.h"
#include "framework/world/game_world_manager.h"
#include "hud/hud_manager.h"
#include "level/zezo/logic_zezo.h"

void JX_HudSlider::Describe(engine::Schema<JX_HudSlider>& schema) {
    schema.Extends<HudControl>()
        .Required("normalMeshIpad", &JX_HudSlider::normalMeshIpad)
        .Required("foilMeshIpad", &JX_HudSlider::foilMeshIpad)
        .Field("iPadPositionYDisplacement", &JX_HudSlider::iPadPositionYDisplacement)
        .Field("changeDirectionEdge", &JX_HudSlider::changeDirectionEdge);
}

void JX_HudSlider::Initialize() {
    // Must precede the base call, which applies normalMesh, and must not be repeated, because the
    // margins are multiplied and the raise is added.
    if (!IsInitialized() && JX_GameCamera::IsTablet()) FitToTablet();
    HudControl::Initialize();
}

void JX_HudSlider::FitToTablet() {
    normalMesh = normalMeshIpad;
    foilMesh = foilMeshIpad;
    for (float* margin : {&positionOffsetX, &clickQuadOffsetLeft, &clickQuadOffsetRight}) {
        *margin *= JX_HudManager::Instance->iPadHudFactor;
    }
    Raise(iPadPositionYDisplacement);
}

void JX_HudSlider::ApplyHudElementEffects() {
    const MoveDirection direction = isElementActivated() ? Steer() : MoveDirection::Stop;
    HudControl::ApplyHudElementEffects();
    if (const auto zezo = JX_GameWorldManager::Instance->GetZezo()) zezo->Move(direction);
}

// A press picks the half; after that, only sliding back past the edge turns the direction. With an
// edge of 0.3, a press at 0.4 goes left, reaching 0.71 turns right, and returning to 0.40 turns
// left again. Sliding on in the same direction does not move the starting point.
MoveDirection JX_HudSlider::Steer() {
    const float x = relativeClickPosition.x;
    const float travel = x - displacementInitClickPositionX;
    const bool goesLeft = lastMovingDirection == MoveDirection::Left;
    if (isElementPressDown()) {
        lastMovingDirection = x < 0.5f ? MoveDirection::Left : MoveDirection::Right;
        displacementInitClickPositionX = x;
    } else if ((goesLeft ? travel : -travel) > changeDirectionEdge) {
        lastMovingDirection = goesLeft ? MoveDirection::Right : MoveDirection::Left;
        displacementInitClickPositionX = x;
    }
    return lastMovingDirection;
}
