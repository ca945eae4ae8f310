/*
 * Starts a clip on reset and polls it every update, playing it again once it is found silent.
 */
#include "level/ambient/logic_sound_loop.h"

#include "framework/world/game_world_manager.h"
#include "services/audio/audio_component.h"

void JX_LogicSoundLoop::Describe(engine::Schema<JX_LogicSoundLoop>& schema) {
    schema.Extends<JX_Logic>().Field("ignorePosition", &JX_LogicSoundLoop::ignorePosition);
}

void JX_LogicSoundLoop::Initialize() {
    JX_Logic::Initialize();
    soundName = GetComponent<JX_AudioComponent>()->clipName;
}

void JX_LogicSoundLoop::Reset() {
    // Stopping first lets a reset start the sound afresh rather than over one that is still
    // playing.
    StopFx(soundName, /*fadeOut=*/ignorePosition);
    Play();
    JX_Logic::Reset();
}

LogicState JX_LogicSoundLoop::UpdateState() {
    if (!JX_GameWorldManager::Instance->IsFxPlaying(soundName, GetFxGameObject())) Play();
    return LogicState::Idle;
}
