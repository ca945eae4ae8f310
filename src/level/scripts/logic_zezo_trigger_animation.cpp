/*
 * Plays a sprite clip, keyframes on another object, or both, when the Zezo walks in. The setup
 * decides which: the sprite is fetched only with haveToActivateAPackedAnimation, and the keyframes
 * need an entry in packeds. Each part has its own flag, so it runs once until Reset clears the
 * flags, hides the sprite and sends the scenery back to Idle.
 */
#include "level/scripts/logic_zezo_trigger_animation.h"

#include "engine/graphics/animation.h"
#include "framework/graphics/graphics_sprite.h"
#include "framework/world/game_world_manager.h"
#include "hud/input/ramble_type.h"
#include "services/audio/audio_component.h"

void JX_LogicZezoTriggerAnimation::Describe(engine::Schema<JX_LogicZezoTriggerAnimation>& schema) {
    using Self = JX_LogicZezoTriggerAnimation;
    schema.Extends<JX_LogicZezoTrigger>()
        .Field("haveToActivateAPackedAnimation", &Self::haveToActivateAPackedAnimation)
        .Field("animName", &Self::animName)
        .Field("packeds", &Self::packeds)
        .Field("animationToPlay", &Self::animationToPlay)
        .Field("ignorePositionForPlayingSound", &Self::ignorePositionForPlayingSound)
        .Field("doRumble", &Self::doRumble)
        .Field("longRocks", &Self::longRocks)
        .Field("timeToRumbleDelay", &Self::timeToRumbleDelay);
}

void JX_LogicZezoTriggerAnimation::Initialize() {
    // Stays null with the option off, which keeps Reset and OnActivated away from any sprite on
    // the object.
    if (haveToActivateAPackedAnimation) sprite = GetComponent<JX_GraphicsSprite>();
    if (const auto audio = GetComponent<JX_AudioComponent>()) soundToPlay = audio->clipName;
    JX_LogicZezoTrigger::Initialize();
}

void JX_LogicZezoTriggerAnimation::Reset() {
    if (sprite) sprite->Disable();
    // The list must hold no empty entry, and each object needs an Animation with an Idle clip.
    for (const auto scenery : packeds) scenery->GetComponent<engine::Animation>()->Play("Idle");
    activatedOneTime = animDone = false;
    JX_LogicZezoTrigger::Reset();
}

void JX_LogicZezoTriggerAnimation::OnActivated() {
    if (sprite && !std::exchange(animDone, true)) PlaySpriteClip();
    // Only the first entry plays the keyframes; the others are touched by Reset alone.
    if (!packeds.empty() && !std::exchange(activatedOneTime, true)) PlayKeyframes(*packeds.front());
}

void JX_LogicZezoTriggerAnimation::PlaySpriteClip() {
    sprite->Enable();
    sprite->StopAnimation();
    sprite->SetAnimation(animName);
    PlayFx(soundToPlay, ignorePositionForPlayingSound);
}

void JX_LogicZezoTriggerAnimation::PlayKeyframes(Object& scenery) {
    scenery.GetComponent<engine::Animation>()->Play(animationToPlay);
    // The rumble goes with the sound: when PlayFx returns false, the scenery moves without one.
    if (!PlayFx(soundToPlay, ignorePositionForPlayingSound) || !doRumble) return;
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    world.ActivateRamble(RambleType::Fire, false, false, 0);
    world.ActivateRamble(longRocks ? RambleType::Rocks2 : RambleType::Rocks, false, false, timeToRumbleDelay);
}
