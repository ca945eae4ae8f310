/*
 * Plays a set of effects, each with its own switch, on one object. Swinging, spinning and pulsing
 * change its transform; scrolling, fading, flickering and colour changes act on the material
 * picked in Initialize. OnUpdate applies them in a fixed order, so where two set the same value
 * the later one wins. Initialize also records the starting scale, rotation, offset and timers,
 * which the effects measure from or return to.
 */
#include "framework/graphics/animated_uv.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "framework/camera/game_camera.h"

namespace {

constexpr float kPulseSlowdown = 5;

}  // namespace

void AnimatedUV::Describe(engine::Schema<AnimatedUV>& schema) {
    schema.Extends<JX_GraphicsComponent>()
        .Field("materialIndex", &AnimatedUV::materialIndex)
        .Field("sharedMaterial", &AnimatedUV::sharedMaterial)
        .Field("ignorePause", &AnimatedUV::ignorePause)
        .Field("moveAtCameraSpeed", &AnimatedUV::moveAtCameraSpeed)
        .Field("ANIMATINGUV", &AnimatedUV::ANIMATINGUV)
        .Field("uvAnimationRate", &AnimatedUV::uvAnimationRate)
        .Field("textureName", &AnimatedUV::textureName)
        .Field("irregulardisplacementx", &AnimatedUV::irregulardisplacementx)
        .Field("irregulardisplacementy", &AnimatedUV::irregulardisplacementy)
        .Field("irregularityX", &AnimatedUV::irregularityX)
        .Field("irregularityY", &AnimatedUV::irregularityY)
        .Field("ROTATINGX", &AnimatedUV::ROTATINGX)
        .Field("speedRotX", &AnimatedUV::speedRotX)
        .Field("minAngle", &AnimatedUV::minAngle)
        .Field("maxAngle", &AnimatedUV::maxAngle)
        .Field("ROTATINGZ", &AnimatedUV::ROTATINGZ)
        .Field("up", &AnimatedUV::up)
        .Field("speed", &AnimatedUV::speed)
        .Field("resetRotation", &AnimatedUV::resetRotation)
        .Field("SCALING", &AnimatedUV::SCALING)
        .Field("targetScale", &AnimatedUV::targetScale)
        .Field("scalingMagnitude", &AnimatedUV::scalingMagnitude)
        .Field("scalingUp", &AnimatedUV::scalingUp)
        .Field("ELIMINATEALPHA", &AnimatedUV::ELIMINATEALPHA)
        .Field("timeToFade", &AnimatedUV::timeToFade)
        .Field("GIVEALPHA", &AnimatedUV::GIVEALPHA)
        .Field("timeToReach", &AnimatedUV::timeToReach)
        .Field("SET_DEFAULT_ALPHA", &AnimatedUV::SET_DEFAULT_ALPHA)
        .Field("defaultAlpha", &AnimatedUV::defaultAlpha)
        .Field("SET_INITIAL_ALPHA", &AnimatedUV::SET_INITIAL_ALPHA)
        .Field("initialAlpha", &AnimatedUV::initialAlpha)
        .Field("ALPHAFLASHING", &AnimatedUV::ALPHAFLASHING)
        .Field("intensity", &AnimatedUV::intensity)
        .Field("timeBetweenFlashes", &AnimatedUV::timeBetweenFlashes)
        .Field("upAndDown", &AnimatedUV::upAndDown)
        .Field("upFlash", &AnimatedUV::upFlash)
        .Field("maxAlphaSupression", &AnimatedUV::maxAlphaSupression)
        .Field("COLORCHANGING", &AnimatedUV::COLORCHANGING)
        .Field("minC", &AnimatedUV::minC)
        .Field("maxC", &AnimatedUV::maxC)
        .Field("changeR", &AnimatedUV::changeR)
        .Field("changeG", &AnimatedUV::changeG)
        .Field("changeB", &AnimatedUV::changeB)
        .Field("upAndDownColors", &AnimatedUV::upAndDownColors)
        .Field("changingIntensity", &AnimatedUV::changingIntensity)
        .Field("SETCOLOR", &AnimatedUV::SETCOLOR)
        .Field("colorToSet", &AnimatedUV::colorToSet)
        .Field("setColorOnlyFirstFrame", &AnimatedUV::setColorOnlyFirstFrame);
}

void AnimatedUV::Initialize() {
    if (IsInitialized()) return;  // the effects have since changed what is recorded here
    JX_GraphicsComponent::Initialize();
    initialScale = Owner().LocalScale();
    timeToFadeTot = timeToFade;
    timeToReachTot = timeToReach;
    timeBetweenFlashesInit = timeBetweenFlashes;
    // With no renderer or an index out of range the material stays null, and only the transform
    // effects run.
    if (const auto renderer = GetComponent<engine::Renderer>();
        renderer && materialIndex >= 0 && materialIndex < renderer->MaterialCount()) {
        animatedMaterial =
            sharedMaterial ? renderer->SharedMaterial(materialIndex) : renderer->OwnMaterial(materialIndex);
    }

    if (ROTATINGX) SetAngleX(minAngle);
    if (SET_DEFAULT_ALPHA) SetAlpha(defaultAlpha);
    // Comes after the default alpha, so it wins here. If both are switched on, OnUpdate puts the
    // default back on its first run.
    if (SET_INITIAL_ALPHA) SetAlpha(initialAlpha);
    if (ANIMATINGUV && animatedMaterial) initUVOffset = animatedMaterial->TextureOffset(textureName);
    // Recorded after the swing has been set to its minimum angle, so a reset returns to that
    // angle.
    initialRotation = Owner().LocalRotation();
}

void AnimatedUV::Reset() {
    JX_GraphicsComponent::Reset();
    // Before Initialize there is no recorded rotation to go back to.
    if (resetRotation && IsInitialized()) Owner().SetLocalRotation(initialRotation);
    FollowCamera();
}

void AnimatedUV::OnUpdate() {
    if (!IsRunning()) return;
    const float deltaTime = engine::DeltaTime();
    if (ROTATINGX) Swing(deltaTime);
    if (ROTATINGZ) Owner().Rotate({0, 0, (up ? speed : -speed) * deltaTime});
    if (SCALING) Pulse(deltaTime);
    // Everything below needs the material; the transform effects above do not.
    if (!animatedMaterial) return;

    if (ANIMATINGUV) Scroll(deltaTime);
    FadeOut(deltaTime);
    FadeIn(deltaTime);
    // Applied on every update after the fades, so it overrides them, and the flicker below starts
    // from this alpha.
    if (SET_DEFAULT_ALPHA) SetAlpha(defaultAlpha);
    if (ALPHAFLASHING) Flicker(deltaTime);
    if (COLORCHANGING && !upAndDownColors) Jitter();
    if (SETCOLOR) {
        animatedMaterial->SetColor(colorToSet);
        // Switches itself off after one use when the colour is meant for the first frame only.
        SETCOLOR = !setColorOnlyFirstFrame;
    }
}

void AnimatedUV::OnLateUpdate() {
    if (IsRunning()) FollowCamera();
}

void AnimatedUV::SetAlpha(float alpha) {
    if (animatedMaterial) animatedMaterial->SetAlpha(alpha);
}

void AnimatedUV::SetAngleX(float degrees) {
    const Vec3 angles = Owner().LocalEulerAngles();
    Owner().SetLocalEulerAngles({degrees, angles.y, angles.z});
}

void AnimatedUV::FollowCamera() {
    if (moveAtCameraSpeed) Owner().SetX(JX_GameCamera::Instance->GetPosition().x);
}

void AnimatedUV::Scroll(float deltaTime) {
    Vec2 rate = uvAnimationRate;
    // The irregular rate for y is used only while the one for x is off; the axis not replaced
    // keeps its normal rate.
    if (irregulardisplacementx) {
        rate.x = irregularityX;
    } else if (irregulardisplacementy) {
        rate.y = irregularityY;
    }
    for (const int axis : {0, 1}) {
        // An axis with no rate rests at its initial offset. On a moving one the remainder keeps
        // the offset between -1 and 1, so it doesn't grow without bound: at rate 0.5 over 0.1
        // seconds, -0.98 becomes -1.03 and wraps to -0.03.
        uvOffset[axis] =
            rate[axis] == 0 ? initUVOffset[axis] : std::fmod(uvOffset[axis] - rate[axis] * deltaTime, 1.0f);
    }
    animatedMaterial->SetTextureOffset(textureName, uvOffset);
}

void AnimatedUV::Swing(float deltaTime) {
    float angle = Owner().LocalEulerAngles().x + (increasingAngleX ? speedRotX : -speedRotX) * deltaTime;
    // Overshoot is cut to the limit and the direction turns. Between 10 and 30, an angle of 29
    // rising at 20 a second for 0.1 seconds reaches 31, is set to 30 and then falls.
    if (angle < minAngle || angle > maxAngle) {
        angle = increasingAngleX ? maxAngle : minAngle;
        increasingAngleX = !increasingAngleX;
    }
    SetAngleX(angle);
}

void AnimatedUV::Pulse(float deltaTime) {
    const float growth = deltaTime * scalingMagnitude / kPulseSlowdown;
    // The limits lie equally far on both sides of the initial scale: a targetScale of 0.8 shrinks
    // to 0.8 times it and grows to 1.2 times it.
    const float limit = initialScale.x * (scalingUp ? 2 - targetScale : targetScale);
    Vec3 scale = Owner().LocalScale() * (scalingUp ? 1 + growth : 1 - growth);
    if (scalingUp ? scale.x >= limit : scale.x <= limit) {
        // All three axes take the limit worked out from x, so the effect suits an object that is
        // scaled evenly.
        scale = Vec3(limit);
        scalingUp = !scalingUp;
    }
    Owner().SetLocalScale(scale);
}

// Alpha is the share of time left: with 2 seconds in total, 0.5 seconds in gives 0.75. The timer
// stays spent while ELIMINATEALPHA is on, and refills once it is off, ready for another fade.
void AnimatedUV::FadeOut(float deltaTime) {
    if (ELIMINATEALPHA && timeToFade > 0) {
        timeToFade -= deltaTime;
        SetAlpha(timeToFade / timeToFadeTot);
    } else if (!ELIMINATEALPHA && timeToFade <= 0) {
        timeToFade = timeToFadeTot;
    }
}

// The reverse of FadeOut: with 2 seconds in total, 0.5 seconds in gives 0.25. It switches
// GIVEALPHA off itself when the time is up, and the timer is refilled in the same call for the
// next request.
void AnimatedUV::FadeIn(float deltaTime) {
    if (GIVEALPHA && timeToReach > 0) {
        timeToReach -= deltaTime;
        SetAlpha((timeToReachTot - timeToReach) / timeToReachTot);
        GIVEALPHA = timeToReach > 0;
    }
    if (timeToReach <= 0) timeToReach = timeToReachTot;
}

void AnimatedUV::Flicker(float deltaTime) {
    timeBetweenFlashes -= deltaTime;
    if (timeBetweenFlashes > 0) return;
    timeBetweenFlashes = timeBetweenFlashesInit;

    // Without upAndDown the step is random in either direction; with it, alpha moves by the full
    // intensity in the present direction.
    const float step = !upAndDown ? engine::RandomRange(-intensity, intensity) : upFlash ? intensity : -intensity;
    const float alpha = animatedMaterial->GetColor().a + step;
    // The direction is chosen from the value before clamping. Rising by 0.1 from 0.95 gives 1.05,
    // so alpha is set to 1 and the next step goes down to 0.9.
    if (alpha > 1 || alpha < maxAlphaSupression) upFlash = alpha < maxAlphaSupression;
    SetAlpha(engine::Clamp(alpha, maxAlphaSupression, 1.0f));
}

void AnimatedUV::Jitter() {
    const auto jitter = [this](float value, float low, float high) {
        // Each change starts from the present value, so the colour wanders, held between the two
        // bounds.
        return std::max(std::min(value + engine::RandomRange(-changingIntensity, changingIntensity), high), low);
    };
    // Channels that are not switched on, and alpha, are written back as they were read.
    Color color = animatedMaterial->GetColor();
    if (changeR) color.r = jitter(color.r, minC.r, maxC.r);
    if (changeG) color.g = jitter(color.g, minC.g, maxC.g);
    if (changeB) color.b = jitter(color.b, minC.b, maxC.b);
    animatedMaterial->SetColor(color);
}
