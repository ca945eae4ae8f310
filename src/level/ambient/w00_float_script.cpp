/*
 * Turns an object about z, either spinning one way or swinging: Rock counts down what is left of
 * the current swing, then refills it and reverses.
 */
#include "level/ambient/w00_float_script.h"

namespace {

/// The share of full speed with that much of a swing left.
float Pace(float left, float swing) {
    if (left > swing * 0.25f) return 1;
    return left > swing * 0.05f ? 0.4f : 0.1f;
}

}  // namespace

void JX_W00FloatScript::Describe(engine::Schema<JX_W00FloatScript>& schema) {
    schema.Extends<JX_Logic>()
        .Field("range1", &JX_W00FloatScript::range1)
        .Field("range2", &JX_W00FloatScript::range2)
        .Field("up", &JX_W00FloatScript::up)
        .Field("down", &JX_W00FloatScript::down)
        .Field("onlyOneDir", &JX_W00FloatScript::onlyOneDir)
        .Field("onlyOneDirLeft", &JX_W00FloatScript::onlyOneDirLeft);
}

void JX_W00FloatScript::Initialize() {
    SetInitialParameters();
    JX_Logic::Initialize();
}

void JX_W00FloatScript::SetInitialParameters() {
    spd = engine::RandomRange(range1, range2);
    diminUp = up / 2;
    diminDown = down;
}

void JX_W00FloatScript::OnUpdate() {
    if (!IsInitialized() || !CanUpdate()) return;
    const float step = spd * engine::DeltaTime();
    const float spin = onlyOneDirLeft ? -step : step;
    Owner().SetLocalEulerAngles(Owner().LocalEulerAngles() + Vec3(0, 0, onlyOneDir ? spin : Rock(step)));
}

/// This frame's turn.
float JX_W00FloatScript::Rock(float step) {
    float& left = upB ? diminUp : diminDown;
    const float swing = upB ? up : down;
    // The countdown drops by the full step whatever the pace, so the pace alters the angle and not
    // the duration: a swing of 25 turns 25 * (0.75 + 0.2 * 0.4 + 0.05 * 0.1), about 20.9 degrees.
    left -= step;
    // Worked out before the refill below, or the last frame of a swing would run at full pace.
    const float turn = Pace(left, swing) * (upB ? -step : step);
    if (left < 0) {
        left = swing;
        upB = !upB;
    }
    return turn;
}
