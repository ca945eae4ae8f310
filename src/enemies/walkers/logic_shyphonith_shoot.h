#pragma once

#include "framework/logic/logic.h"

/// The ray of a shot: a picture of unit size, stretched between two points, that fades away.
class JX_LogicShyphonithShoot : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicShyphonithShoot>& schema);

    void Reset() override;
    LogicState UpdateState() override;

    void SetDimensions(Vec3 p1, Vec3 p2, float width, float z);
    void Show();
    /// Starts the fade.
    void Hide() { isHiding = true; }
    void ForceHide();

private:
    void SetAlpha(float alpha);

    float hideSpeed = 2;  // alpha per second
    float currentAlpha = 0;
    bool isHiding = false;
};
