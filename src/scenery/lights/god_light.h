#pragma once

#include "framework/logic/logic.h"

namespace engine {
class Renderer;
}

/// A shaft of light that pulses, the child "Light", with dust that slides through it, the child "LightPoints".
class JX_GodLight : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_GodLight>& schema);

    void Initialize() override;
    void UpdateLogic() override;

private:
    float mVelocityPoints = 0;  // periods per second
    float mTimeFactor = 0;      // seconds per radian of the pulse

    Ref<engine::Renderer> mLight;
    Ref<engine::Renderer> mLightPoints;
};
