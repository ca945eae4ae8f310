#pragma once

#include "framework/logic/logic.h"

class JX_GraphicsSprite;
class JX_Physics;

/// A box in the runner's way. It breaks at the first touch, which pays a biting runner and kills any other.
class JX_LogicBoxCrawlaggar : public JX_Logic {
public:
    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

private:
    bool TouchesRunner() const;

    Ref<JX_Physics> physics;
    Ref<JX_GraphicsSprite> sprite;
};
