#pragma once

#include "framework/logic/logic.h"

class JX_GraphicsSprite;

/// Steps the sprite on its object through its animations, one for each request.
class JX_LogicSpriteTesting : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicSpriteTesting>& schema);

    void Initialize() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;
    void Pause() override;
    void Unpause() override;

    void SetNextAnimation() { setNextAnimation = true; }

private:
    Ref<JX_GraphicsSprite> sprite;
    bool setNextAnimation = false;
};
