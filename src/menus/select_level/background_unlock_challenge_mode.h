#pragma once

#include "scenery/menu/menu_background.h"

/// A layer of unit size that covers the view, and slowly swells and shrinks.
class JX_BackgroundUnlockChallengeMode : public JX_MenuBackground {
public:
    static void Describe(engine::Schema<JX_BackgroundUnlockChallengeMode>& schema);

    void OnLateUpdate() override;

private:
    float scalingSize = 15;
};
