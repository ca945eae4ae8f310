#pragma once

#include "framework/logic/logic_activable_by_triggers.h"

class JX_GraphicsSprite;
class JX_Physics;

/// Takes its body away, or brings it, some time after a trigger has fired, and leaves it so until a reset.
class JX_ColliderFade : public JX_LogicActivableByTriggers {
public:
    static void Describe(engine::Schema<JX_ColliderFade>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void OnActivated() override;

private:
    void SetSolid(bool solid);

    Ref<JX_LogicTrigger> logicTrigger;
    float timeToFade = 0;  // seconds
    bool colliderAdd = false;

    Ref<JX_Physics> physicsComponent;
    Ref<JX_GraphicsSprite> sprite;  // optional
    float currentTimeToFade = 0;
};
