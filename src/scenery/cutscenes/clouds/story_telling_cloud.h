#pragma once

#include "framework/logic/logic.h"
#include "scenery/breathing.h"

/// Something that streams past during a story, turning and breathing, until its life is over.
class JX_StoryTellingCloud : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_StoryTellingCloud>& schema);

    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    void Launch(Vec3 position, Vec3 newVelocity, float size, float lifeTime);
    /// A cloud that stands still does not age out.
    void SetMoving(bool moving) { isMoving = moving; }
    void Disactivate() { ChangeState(LogicState::Disactivated); }

private:
    bool rotating = true;
    bool rotatingLeft = true;
    float rotationSpeed = 0;  // degrees a second
    bool scaling = true;

    Breathing breathing;
    Vec3 velocity{};
    Vec3 initialScale{1, 1, 1};
    float lifeTimeLeft = 0;  // seconds
    bool isMoving = true;
};
