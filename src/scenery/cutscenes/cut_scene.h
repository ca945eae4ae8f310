#pragma once

#include "framework/logic/logic.h"

/// A scripted sequence that the player may hurry along.
class JX_CutScene : public JX_Logic {
public:
    static inline Ref<JX_CutScene> Instance;

    void OnCreate() override { Instance = this; }

    virtual void Skip() { skip = true; }

protected:
    bool skip = false;
};
