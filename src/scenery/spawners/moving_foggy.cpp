/*
 * Takes one puff of fog through its life: hidden, fading in, drifting, waiting, fading out and
 * hidden again. The fades live in materials supplied by the spawner, so the puff only swaps its
 * shared material on entering a stage. EndStage ends the stages that wait on a shared fade, while
 * Drift ends the moving stage by the puff's own lifetime. The spawner must be set before the puff
 * leaves Idle, since the stages and the drift read from it.
 */
#include "scenery/spawners/moving_foggy.h"

#include "engine/graphics/renderer.h"
#include "scenery/spawners/moving_foggy_spawner.h"

using enum LogicState;

void JX_MovingFoggy::Describe(engine::Schema<JX_MovingFoggy>& schema) {
    schema.Extends<JX_Logic>()
        .Field("rotating", &JX_MovingFoggy::rotating)
        .Field("rotatingLeft", &JX_MovingFoggy::rotatingLeft)
        .Field("rotationSpeed", &JX_MovingFoggy::rotationSpeed)
        .Field("scaling", &JX_MovingFoggy::scaling)
        .Field("scalingSpeed", &JX_MovingFoggy::scalingSpeed)
        .Field("relativeScaling", &JX_MovingFoggy::relativeScaling);
}

void JX_MovingFoggy::Initialize() {
    if (IsInitialized()) return;
    JX_Logic::Initialize();
    renderer = GetComponent<engine::Renderer>();
    // The original material is kept because ChangeState replaces the renderer's, and it is what
    // the spawner's set is looked up by.
    sourceMaterial = renderer->SharedMaterial();
    initialScale = Owner().LocalScale();
}

void JX_MovingFoggy::Reset() {
    JX_Logic::Reset();
    breathing = {.scalingSpeed = scalingSpeed, .relativeScaling = relativeScaling};
    Animate();
}

LogicState JX_MovingFoggy::UpdateState() {
    if (currentState != Idle && currentState != Disactivated) Animate();
    // Only Moving changes the position; a puff that waits or fades still breathes and turns, but
    // on the spot.
    return currentState == Moving ? Drift() : currentState;
}

/// The change is immediate, or a puff that has just faded out would flash as the shared fade starts over.
void JX_MovingFoggy::EndStage() {
    switch (currentState) {
        case Idle: return ChangeState(FadeIn);
        case FadeIn: return ChangeState(Moving);
        case WaitingToFadeOut: return ChangeState(FadeOut);
        case FadeOut: return ChangeState(Disactivated);
        // Moving is left alone here, so a fade that ends in mid-drift does not cut the puff's life
        // short.
        default: break;
    }
}

void JX_MovingFoggy::ChangeState(LogicState state) {
    switch (state) {
        case Idle:
            // A new angle for each life keeps puffs that share a picture from looking alike.
            if (rotating) Owner().SetEulerAngles({0, 180, engine::RandomRange(0, 360)});
            break;
        case FadeIn: renderer->SetSharedMaterial(spawner->MaterialsFor(sourceMaterial).GetFadeIn()); break;
        case Moving: renderer->SetSharedMaterial(spawner->MaterialsFor(sourceMaterial).GetMoving()); break;
        case FadeOut: renderer->SetSharedMaterial(spawner->MaterialsFor(sourceMaterial).GetFadeOut()); break;
        // WaitingToFadeOut lands here and keeps the moving material until the fade-out begins.
        default: break;
    }
    renderer->SetEnabled(state != Idle && state != Disactivated);
    JX_Logic::ChangeState(state);
}

LogicState JX_MovingFoggy::Drift() {
    const float seconds = engine::DeltaTime();
    Owner().Move(spawner->GetMoveDirection(Owner().Position()) * spawner->GetMoveSpeed() * seconds);
    lifeTimeLeft -= seconds;
    // An expired puff does not fade at once but waits for the next EndStage, so that it joins the
    // shared fade at its start.
    return lifeTimeLeft <= 0 ? WaitingToFadeOut : Moving;
}

void JX_MovingFoggy::Animate() {
    if (scaling) {
        // Scaling from the initial size, not the current one, keeps the breaths from multiplying.
        Owner().SetLocalScale(initialScale * breathing.Scale());
        breathing.Advance(engine::DeltaTime());
    }
    if (!rotating) return;
    const float degrees = (rotatingLeft ? rotationSpeed : -rotationSpeed) * engine::DeltaTime();
    // The new turn is applied on the left, about the fixed z axis. On the right it would go about
    // the puff's own axis, which the half turn about y has reversed, and the puff would spin the
    // other way.
    Owner().SetRotation(engine::Euler(0, 0, degrees) * Owner().Rotation());
}
