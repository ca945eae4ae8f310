#pragma once

#include "engine/graphics/assets.h"
#include "framework/logic/logic.h"

namespace engine {
class MeshRenderer;
}

/// A signal lamp, which blinks between one pair of pictures while it is on and another while it is off.
class JX_Light : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_Light>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    bool on = false;

private:
    void Show(bool lit, bool firstPicture);

    engine::MeshPtr lightOn1, lightOn2, lightOff1, lightOff2;
    float timeBetweenChanges = 0.5f;  // seconds

    Ref<engine::MeshRenderer> meshFilter;
    float currentTime = 0;
    bool pass1 = true;
};
