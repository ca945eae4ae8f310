#pragma once

#include "framework/logic/logic.h"

class JX_GraphicsSprite;

/// A mouse that is only there to be seen. It plays the clip of whichever state it is given.
class JX_LogicMouseAnimations : public JX_Logic {
public:
    void Initialize() override;
    void Pause() override;
    void Unpause() override;
    LogicState UpdateState() override { return currentState; }
    void ChangeState(LogicState state) override;

private:
    Ref<JX_GraphicsSprite> sprite;
};
