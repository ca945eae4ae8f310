/*
 * Stretches, shows and fades a ray, with SetAlpha as the one place that keeps the alpha, the fade
 * flag and the renderer in step.
 */
#include "enemies/walkers/logic_shyphonith_shoot.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"

void JX_LogicShyphonithShoot::Describe(engine::Schema<JX_LogicShyphonithShoot>& schema) {
    schema.Extends<JX_Logic>().Field("hideSpeed", &JX_LogicShyphonithShoot::hideSpeed);
}

void JX_LogicShyphonithShoot::Reset() {
    JX_Logic::Reset();
    ForceHide();
}

LogicState JX_LogicShyphonithShoot::UpdateState() {
    // At a speed of 2 the fade takes half a second. The clamp yields an exact 0, which SetAlpha
    // needs to end the fade.
    if (isHiding) SetAlpha(std::max(currentAlpha - engine::DeltaTime() * hideSpeed, 0.0f));
    return currentState;
}

void JX_LogicShyphonithShoot::SetDimensions(Vec3 p1, Vec3 p2, float width, float z) {
    const Vec3 back = p1 - p2;
    Owner().SetLocalScale({glm::length(back), width, 1});
    Owner().SetPosition(Vec3(Vec2(p1 + p2) / 2.0f, z));
    // The half turn about y mirrors x, hence the negated back.x. A shot straight to the right gets
    // an angle of 0.
    Owner().SetEulerAngles({0, 180, glm::degrees(std::atan2(back.y, -back.x))});
}

void JX_LogicShyphonithShoot::Show() {
    SetAlpha(1);
    isHiding = false;
}

void JX_LogicShyphonithShoot::ForceHide() {
    SetAlpha(0);
}

void JX_LogicShyphonithShoot::SetAlpha(float alpha) {
    currentAlpha = alpha;
    if (alpha == 0) isHiding = false;
    const auto renderer = GetComponent<engine::Renderer>();
    renderer->SetEnabled(alpha > 0);
    renderer->SetAlpha(alpha);
}
