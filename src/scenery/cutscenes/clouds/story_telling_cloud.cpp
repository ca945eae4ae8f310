/*
 * Runs one cloud that can be launched again and again. Launch sets its path, size and life and
 * makes it Moving; UpdateState then moves, turns and scales it, and ends in Disactivated once the
 * life is spent. ChangeState ties the renderer to the state, so a disactivated cloud is hidden
 * until its next Launch.
 */
#include "scenery/cutscenes/clouds/story_telling_cloud.h"

#include "engine/graphics/renderer.h"

using enum LogicState;

void JX_StoryTellingCloud::Describe(engine::Schema<JX_StoryTellingCloud>& schema) {
    using Self = JX_StoryTellingCloud;
    schema.Extends<JX_Logic>()
        .Field("rotating", &Self::rotating)
        .Field("rotatingLeft", &Self::rotatingLeft)
        .Field("rotationSpeed", &Self::rotationSpeed)
        .Field("scaling", &Self::scaling);
}

void JX_StoryTellingCloud::Launch(Vec3 position, Vec3 newVelocity, float size, float lifeTime) {
    velocity = newVelocity;
    initialScale = {size, size, 1};
    lifeTimeLeft = lifeTime;
    breathing.Reset();
    Owner().SetPosition(position);
    Owner().SetLocalScale(initialScale);
    if (rotating) Owner().SetEulerAngles({0, 0, engine::RandomRange(0, 360)});
    ChangeState(Moving);
}

LogicState JX_StoryTellingCloud::UpdateState() {
    // Without this a spent cloud would turn Idle whenever isMoving is false, and no longer count
    // as spare for the spawner.
    if (currentState == Disactivated) return Disactivated;
    const float seconds = engine::DeltaTime();
    if (currentState == Moving) Owner().Move(velocity * seconds);
    if (rotating) Owner().Rotate({0, 0, (rotatingLeft ? 1 : -1) * rotationSpeed * seconds});
    if (scaling) {
        // Scales from the launch size rather than the current one, so the breathing does not
        // compound.
        Owner().SetLocalScale(initialScale * breathing.Scale());
        breathing.Advance(seconds);
    }
    lifeTimeLeft -= seconds;
    // Standing still takes precedence over age: while isMoving is false the result is Idle,
    // whatever lifeTimeLeft says.
    return !isMoving ? Idle : lifeTimeLeft > 0 ? Moving : Disactivated;
}

void JX_StoryTellingCloud::ChangeState(LogicState state) {
    GetComponent<engine::Renderer>()->SetEnabled(state != Disactivated);
    JX_Logic::ChangeState(state);
}
