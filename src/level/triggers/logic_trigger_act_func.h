#pragma once

#include "framework/logic/logic_trigger.h"

/// Sends one message of data's choosing when it activates, and another when it is released. After the message "EatAll"
/// it also swallows whatever is inside it, until "UnEatAll".
class JX_LogicTriggerActFunc : public JX_LogicTrigger {
public:
    static void Describe(engine::Schema<JX_LogicTriggerActFunc>& schema);

    void OnActivated() override { Tell(funcToActivate); }
    void OnDisactivated() override { Tell(funcToDisactivate); }
    void PhysicsTriggerStay(Ref<JX_Physics> body) override;

    void EatAll() { canEat = true; }
    void UnEatAll() { canEat = false; }

private:
    void Tell(engine::Message<> message) const;

    Ref<Object> reciever;
    engine::Message<> funcToActivate;
    engine::Message<> funcToDisactivate;
    bool canEat = false;
};
