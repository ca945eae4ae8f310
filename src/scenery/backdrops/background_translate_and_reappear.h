#pragma once

#include "framework/logic/logic.h"

/// A layer that drifts off to the left and comes back where it began, or else rides up and down with a rest at each
/// end.
class BackgroundTranslateAndReappear : public JX_Logic {
public:
    static void Describe(engine::Schema<BackgroundTranslateAndReappear>& schema);

    void Initialize() override;
    void Reset() override;
    void OnLateUpdate() override;

private:
    float ScreenBorderLeft() const;
    void Reappear(float x);
    void RideVertically();
    engine::Routine Rest();

    float Speed = 0;  // units per second
    bool YMovement = false;
    float YMin = 0;
    float YMax = 0;
    float xMinDisplacementMargin = -10;

    Vec3 mRespawnPos{};
    bool mSubiendo = true;    // going up
    bool mReactivado = true;  // not resting
};
