#pragma once

#include "framework/logic/logic.h"

/// The pupil of the Custodiss, which follows the Zezo within an ellipse. The head only strikes once it is back at its
/// centre, so its speed decides how much warning the player gets.
class JX_LogicCustodiesEye : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicCustodiesEye>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    void ReturnToCenter() { returnToCenter = true; }
    void SetFree() { returnToCenter = false; }
    void ForceToCenter();
    bool IsAtCenter() const { return currentState == LogicState::Center; }
    void Hide();
    void Show();

protected:
    /// What it looks at.
    virtual Vec2 GetTargetPosition() const;

private:
    void UpdateFollow();
    /// True on arrival.
    bool MoveToWantedPosition(Vec2 wanted);

    float elipseX = 40;  // half-axes
    float elipseY = 20;
    float maxEyeMovementDistanceX = 150;  // of a target that draws the pupil right to the ellipse
    float moveSpeed = 1;                  // units per second
    float zPosition = -4.65f;

    float maxEyeMovementDistanceY = 0;
    Vec2 center{};
    bool returnToCenter = false;
};
