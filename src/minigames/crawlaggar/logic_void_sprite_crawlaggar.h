#pragma once

#include "enemies/void/logic_void_sprite.h"
#include "minigames/crawlaggar/logic_player_crawlaggar.h"

/// The Void behind the runner, which sweeps over the view once the runner has fallen.
class JX_LogicVoidSpriteCrawlaggar : public JX_LogicVoidSprite {
public:
    void Reset() override {
        JX_LogicVoidSprite::Reset();
        ResetToInitialState();
    }

private:
    bool ChangeToVoidEatScreenState() override { return JX_LogicPlayerCrawlaggar::Instance->IsDead(); }
};
