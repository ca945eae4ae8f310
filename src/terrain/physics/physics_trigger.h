#pragma once

#include <vector>

#include "terrain/physics/physics_solid_movable.h"

/// A box that stops nothing. It tells its own object, and each body that overlaps it, when that body enters, stays
/// and leaves.
class JX_PhysicsTrigger : public JX_PhysicsSolidMovable {
public:
    static void Describe(engine::Schema<JX_PhysicsTrigger>& schema);

    void Initialize() override;
    void Reset() override;
    void Disable() override;
    void Pause() { isPaused = true; }
    void Unpause() { isPaused = false; }
    void OnLateUpdate() override;

    bool IsTrigger() const override { return true; }
    bool HasToCheckCollisions() const override { return true; }
    void NotifyOverlaping(Ref<JX_Physics> body) override;

    const std::vector<Ref<JX_Physics>>& GetInsideTriggerObjects() const { return insideTriggerObjects; }
    bool IsInsideTrigger(Ref<JX_Physics> body) const;

protected:
    /// The object that hears of the bodies, on the trigger's side.
    virtual Object& Listener() const { return Owner(); }

private:
    void Announce(engine::Message<Ref<JX_Physics>> message, Ref<JX_Physics> body);
    void ForgetAll();

    std::vector<Ref<JX_Physics>> stillInsideTrigger;  // those seen during this frame
    bool coverCompletelyToTrigger = false;
    bool isPaused = false;

    /// In order of arrival. A body destroyed inside stays listed until the frame ends.
    std::vector<Ref<JX_Physics>> insideTriggerObjects;
};
