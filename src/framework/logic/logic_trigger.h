#pragma once

#include <vector>

#include "framework/logic/logic.h"

class JX_Physics;

/// Activated while a suitable body is inside the trigger body on the same object. It only ever moves between
/// `Disactivated` and `Activated`, so its initial state must be one of the two.
class JX_LogicTrigger : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicTrigger>& schema);

    void Initialize() override;
    void Reset() override;
    void Pause() override {}
    void Unpause() override {}
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    virtual bool IsActivated() const;
    virtual void OnActivated() {}
    virtual void OnDisactivated() {}
    virtual void OnUpdateActivated() {}
    virtual void OnUpdateDisactivated() {}

    /// Whether a derived class has states of its own that begin at `Idle`, so that data may leave it there.
    virtual bool HasIdleState() const { return false; }

    virtual bool CanActivateTrigger(Ref<JX_Physics> body) const;
    virtual void PhysicsTriggerEnter(Ref<JX_Physics> body) { Admit(body); }
    virtual void PhysicsTriggerStay(Ref<JX_Physics> body) { Admit(body); }
    virtual void PhysicsTriggerExit(Ref<JX_Physics> body);

    const std::vector<Ref<JX_Physics>>& GetObjectsInsideTrigger() const { return objectsThatActivatedTrigger; }

protected:
    std::vector<Ref<JX_Physics>> objectsThatActivatedTrigger;

private:
    void Admit(Ref<JX_Physics> body);
};
