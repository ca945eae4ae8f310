/*
 * Runs one sprite effect from its appearance until it is free for another use. Entering
 * PerformingAnimation starts the sound and shows the sprite; UpdateState then spins and moves the
 * object, and asks for Disactivated once the clip is done, which hides the sprite and restores its
 * scale. Speed and spin outlast that change and are zeroed in Reset, so a user of a reused
 * particle sets them again when it needs other values.
 */
#include "level/particles/logic_particle.h"

#include "framework/graphics/graphics_sprite.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "services/audio/audio_component.h"

void JX_LogicParticle::Describe(engine::Schema<JX_LogicParticle>& schema) {
    schema.Extends<JX_Logic>()
        .Field("particleAnimation", &JX_LogicParticle::particleAnimation)
        .Field("minScale", &JX_LogicParticle::minScale)
        .Field("maxScale", &JX_LogicParticle::maxScale)
        .Rule("must start Disactivated, the one state in which its pool finds it free",
              [](const JX_LogicParticle& particle) { return particle.initialState == LogicState::Disactivated; })
        .On(msg::EndLevel, &JX_LogicParticle::EndLevel);
}

void JX_LogicParticle::Initialize() {
    sprite = GetComponent<JX_GraphicsSprite>();
    audioPlayedWhenCreated = GetComponent<JX_AudioComponent>();
    // Vanish puts this scale back after each use; the rotation is put back by Reset alone.
    initScale = Owner().LocalScale();
    initRot = Owner().LocalRotation();
    JX_Logic::Initialize();
}

void JX_LogicParticle::Reset() {
    sprite->ResetToDefaultDimensions();
    Owner().SetLocalRotation(initRot);
    rotationSpeed = movingSpeed = 0;
    StopAudio();
    JX_Logic::Reset();
}

LogicState JX_LogicParticle::UpdateState() {
    Spin();
    if (currentState != LogicState::PerformingAnimation) return currentState;
    // The direction is not normalised here, so its length scales the speed: (0, 2, 0) at speed 3
    // over a frame of 0.02 seconds moves the object 0.12 units.
    Owner().Move(movingDirection * movingSpeed * engine::DeltaTime());
    return sprite->IsAnimationDone() ? LogicState::Disactivated : currentState;
}

void JX_LogicParticle::ChangeState(LogicState state) {
    if (state == LogicState::PerformingAnimation) {
        RestartAudio();
        Appear(particleAnimation);
    } else {
        Vanish();
    }
    JX_Logic::ChangeState(state);
}

void JX_LogicParticle::SetLookingRight(bool lookingRight) {
    isLookingRight = lookingRight;
    // The facing is handed over only together with a clip, so the current clip is set again. With
    // no clip yet, the next SetAnimation applies it.
    if (!sprite->GetCurrentAnimation().empty()) SetAnimation(sprite->GetCurrentAnimation());
}

void JX_LogicParticle::SetAnimation(std::string_view name) {
    sprite->SetAnimation(name, isLookingRight);
}

void JX_LogicParticle::SetRandomFrame() {
    sprite->SetRandomFrame();
}

void JX_LogicParticle::StopAudio() {
    if (audioPlayedWhenCreated) StopFx(audioPlayedWhenCreated->clipName);
}

void JX_LogicParticle::RestartAudio() {
    if (!audioPlayedWhenCreated || !JX_GameWorldManager::Instance->IsPlayFXEnabled()) return;
    StopAudio();
    PlayFx(audioPlayedWhenCreated->clipName);
}

void JX_LogicParticle::Spin() {
    if (rotationSpeed == 0) return;
    // Turns by this frame's share: 90 degrees per second over 0.02 seconds is 1.8 degrees.
    Owner().SetRotation(engine::Euler(0, 0, rotationSpeed * engine::DeltaTime()) * Owner().Rotation());
}

void JX_LogicParticle::Appear(std::string_view animation) {
    sprite->Enable();
    sprite->StopAnimation();
    SetAnimation(animation);
}

void JX_LogicParticle::Vanish() {
    // Only a looping sound is cut off here; one that plays once may outlast the sprite.
    if (audioPlayedWhenCreated && audioPlayedWhenCreated->isLoop) StopAudio();
    // Facing left lasts for one use, so a caller must ask for it again each time.
    isLookingRight = true;
    sprite->Disable();
    Owner().SetLocalScale(initScale);
}
