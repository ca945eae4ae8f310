#pragma once

#include "framework/logic/logic.h"

class JX_Physics;

/// The deadly part of the Void. It kills every body inside it, and a Zezo that has somehow got behind it.
class JX_LogicVoidKillTrigger : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicVoidKillTrigger>& schema);

    void Initialize() override;
    void UpdateLogic() override;

private:
    void PhysicsTriggerStay(Ref<JX_Physics> body);

    Ref<JX_Physics> physicsTrigger;
};
