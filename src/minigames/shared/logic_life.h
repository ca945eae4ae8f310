#pragma once

#include "framework/logic/logic.h"

class JX_GraphicsSprite;

/// The icon of one life, which bursts when it is lost.
class JX_LogicLife : public JX_Logic {
public:
    void Initialize() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    void SetEnabled();
    void SetDisabled() { mCrash = true; }

private:
    Ref<JX_GraphicsSprite> sprite;
    bool mCrash = false;
};
