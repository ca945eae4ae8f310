#pragma once

#include <memory>
#include <string>

#include "framework/graphics/graphics_component.h"

namespace engine {
class Material;
}

/// Brings scenery to life by scrolling, turning, pulsing, fading and tinting it. A field in capitals switches an
/// effect on, in data or at run time.
class AnimatedUV : public JX_GraphicsComponent {
public:
    static void Describe(engine::Schema<AnimatedUV>& schema);

    void Initialize() override;
    void Reset() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void SetAlpha(float alpha);

    /// Animates the material for all objects that use it.
    bool sharedMaterial = false;
    bool ignorePause = false;
    /// Keeps the object at the camera's x.
    bool moveAtCameraSpeed = false;

    bool ANIMATINGUV = false;
    Vec2 uvAnimationRate{1, 0};  // textures per second
    std::string textureName = "_MainTex";
    // Rates that take the place of the regular one; if both are on, only that of x does.
    bool irregulardisplacementx = false;
    bool irregulardisplacementy = false;
    float irregularityX = 0;
    float irregularityY = 0;

    /// Swings between two angles about x.
    bool ROTATINGX = false;
    float speedRotX = 1;  // degrees per second
    float minAngle = 135;
    float maxAngle = 45;

    bool ROTATINGZ = false;
    bool up = true;   // counter-clockwise
    float speed = 1;  // degrees per second
    bool resetRotation = true;

    /// Pulses down to `targetScale` times the initial scale, and as far up.
    bool SCALING = false;
    float targetScale = 0.5f;
    float scalingMagnitude = 0.999f;
    bool scalingUp = false;

    // The two times count down while their fades run. A fade-in switches itself off when it is done.
    bool ELIMINATEALPHA = false;
    float timeToFade = 5;  // seconds
    bool GIVEALPHA = false;
    float timeToReach = 5;  // seconds

    bool SET_DEFAULT_ALPHA = false;
    float defaultAlpha = 0.5f;
    bool SET_INITIAL_ALPHA = false;
    float initialAlpha = 0.5f;

    /// Flickers between `maxAlphaSupression` and 1: at random, or with `upAndDown` as a ramp.
    bool ALPHAFLASHING = false;
    float intensity = 0.05f;
    float timeBetweenFlashes = 1;  // seconds
    bool upAndDown = false;
    bool upFlash = false;
    float maxAlphaSupression = 0.5f;

    /// Jitters the colour between two limits.
    bool COLORCHANGING = false;
    Color minC, maxC;
    bool changeR = true;
    bool changeG = true;
    bool changeB = true;
    bool upAndDownColors = false;
    float changingIntensity = 0;

    bool SETCOLOR = false;
    Color colorToSet;
    bool setColorOnlyFirstFrame = false;

private:
    bool IsRunning() const { return IsInitialized() && (ignorePause || !IsPaused()); }
    void SetAngleX(float degrees);
    void FollowCamera();

    void Scroll(float deltaTime);
    void Swing(float deltaTime);
    void Pulse(float deltaTime);
    void FadeOut(float deltaTime);
    void FadeIn(float deltaTime);
    void Flicker(float deltaTime);
    void Jitter();

    int materialIndex = 0;
    std::shared_ptr<engine::Material> animatedMaterial;
    Vec2 uvOffset;
    Vec2 initUVOffset;
    bool increasingAngleX = true;
    Vec3 initialScale;
    Quat initialRotation;
    float timeToFadeTot = 0;
    float timeToReachTot = 0;
    float timeBetweenFlashesInit = 0;
};
