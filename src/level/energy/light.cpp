/*
 * Blinks a lamp by swapping meshes. The public flag is the request; UpdateState turns it into a
 * state, and ChangeState shows the first picture of the new pair. Between such changes a countdown
 * alternates the two pictures of the pair in use.
 */
#include "level/energy/light.h"

#include "engine/graphics/mesh_renderer.h"

using enum LogicState;

void JX_Light::Describe(engine::Schema<JX_Light>& schema) {
    schema.Extends<JX_Logic>()
        .Required("lightOn1", &JX_Light::lightOn1)
        .Required("lightOn2", &JX_Light::lightOn2)
        .Required("lightOff1", &JX_Light::lightOff1)
        .Required("lightOff2", &JX_Light::lightOff2)
        .Field("timeBetweenChanges", &JX_Light::timeBetweenChanges);
}

void JX_Light::Initialize() {
    meshFilter = GetComponent<engine::MeshRenderer>();
    JX_Logic::Initialize();
}

void JX_Light::Reset() {
    on = false;
    currentTime = static_cast<float>(engine::RandomInt(0, 50)) * 0.01f;  // so that lamps blink out of step
    JX_Logic::Reset();
}

LogicState JX_Light::UpdateState() {
    const LogicState wanted = on ? Activated : Disactivated;
    // Leaves the countdown alone for this frame, since ChangeState does the redraw.
    if (wanted != currentState) return wanted;
    currentTime -= engine::DeltaTime();
    if (currentTime <= 0) {
        // Starts again from the full interval and drops the overshoot, so a long frame causes one
        // swap, not several.
        currentTime = timeBetweenChanges;
        pass1 = !pass1;
        Show(on, pass1);
    }
    return currentState;
}

void JX_Light::ChangeState(LogicState state) {
    Show(state == Activated, true);
    JX_Logic::ChangeState(state);
}

void JX_Light::Show(bool lit, bool firstPicture) {
    if (lit) {
        meshFilter->SetMesh(firstPicture ? lightOn1 : lightOn2);
    } else {
        meshFilter->SetMesh(firstPicture ? lightOff1 : lightOff2);
    }
}
