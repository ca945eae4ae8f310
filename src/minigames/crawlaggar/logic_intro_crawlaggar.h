#pragma once

#include "framework/logic/logic.h"

class JX_GraphicsSpriteWithMultipleAtlas;

/// One of the pack that sets out with the runner. It sprints ahead, tires, and is taken by the Void.
class JX_LogicIntroCrawlaggar : public JX_Logic {
public:
    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    void SetDisappear(bool disappear) { mDisappear = disappear; }

private:
    Ref<JX_GraphicsSpriteWithMultipleAtlas> sprite;
    Vec3 mInitialPosition;
    float mVelocity = 0;  // at the start, in units a second
    float mTimer = 0;     // seconds
    bool mDisappear = false;
};
