#pragma once

#include "engine/graphics/assets.h"
#include "framework/logic/logic_zezo_trigger.h"

class AnimatedUV;

/// Fades a hint in when the Zezo first comes, and out when it leaves. The hint's picture suits the control scheme.
class JX_LogicGiveEliminateAlphaTrigger : public JX_LogicZezoTrigger {
public:
    static void Describe(engine::Schema<JX_LogicGiveEliminateAlphaTrigger>& schema);

    void Initialize() override;
    void PhysicsTriggerEnter(Ref<JX_Physics> body) override;
    void PhysicsTriggerExit(Ref<JX_Physics> body) override;

private:
    void Fade(bool in);

    Ref<AnimatedUV> aUV;
    engine::MaterialPtr accelerometerMat;
    engine::MaterialPtr normalMat;

    bool oneTimeTrigger = false;
};
