/*
 * Decides which effects are heard and keeps looping ones in step with the camera. AddFx registers
 * a component in the bank Fx under its source object and gets it a handler; PlayFx then finds it
 * by clip name and source. Loops that depend on position are also listed in loops, where
 * UpdateLoops parks them off screen and starts them again on their return. UpdateFxVolumes applies
 * the common volume and moves the fades on.
 */
#include "framework/camera/game_camera.h"
#include "framework/camera/screen_manager.h"
#include "framework/logic/logic.h"
#include "services/audio/audio_component.h"
#include "services/audio/audio_manager.h"
#include "services/audio/voice.h"

namespace {

/// How far to either side of a camera that follows the Void an effect is heard.
constexpr float kVoidEarshotScreens = 0.7f;

// A point outside the widened quad still counts when the screen manager assigns it to a screen
// with the same id.
bool IsInScreen(Vec3 position, Ref<JX_Screen> screen) {
    if (!screen) return false;
    if (screen->quadWithAddedSides.IsPointInsideQuad(position)) return true;
    const Ref<JX_Screen> holder = JX_ScreenManager::Instance->CalculateScreenByPosition(position, false);
    return holder && holder->id == screen->id;
}

// With the Void only the horizontal distance counts: a screenWidthFactorInPixels of 100 lets
// effects be heard up to 70 to either side. In normal mode nothing is close without a current
// screen, and the screen being left counts until the transition ends. In other modes everything is
// close.
bool IsFxClose(const Object& source) {
    const JX_GameCamera& camera = *JX_GameCamera::Instance;
    const JX_ScreenManager& screens = *JX_ScreenManager::Instance;
    const Vec3 position = source.Position();
    switch (camera.GetCameraMode()) {
        case CameraMode::CameraVoid:
            return std::abs(position.x - camera.GetPosition().x) <=
                   kVoidEarshotScreens * screens.screenWidthFactorInPixels;
        case CameraMode::CameraNormal:
            return screens.GetCurrentScreen() &&
                   (IsInScreen(position, screens.GetCurrentScreen()) ||
                    (camera.IsTransitioning() && IsInScreen(position, screens.GetLastScreen())));
        default: return true;
    }
}

}  // namespace

void JX_AudioManager::InitializeLevelFx() {
    Fx.Clear();
    loops.clear();
    for (const Ref<JX_AudioComponent> audio : engine::FindComponents<JX_AudioComponent>()) AddFx(audio);
}

void JX_AudioManager::AddGameObjectFx(Ref<Object> object) {
    for (const Ref<JX_AudioComponent> audio : object->GetComponents<JX_AudioComponent>()) AddFx(audio);
}

// An entry in loops may remain; UpdateLoops drops it once the bank no longer finds its audio.
void JX_AudioManager::RemoveGameObjectFx(Ref<Object> object) {
    for (const Ref<JX_AudioComponent> audio : object->GetComponents<JX_AudioComponent>()) Fx.Remove(audio);
}

void JX_AudioManager::AddFx(Ref<JX_AudioComponent> audio) {
    if (audio->audioType != AudioType::Fx) return;
    const Ref<JX_Logic> logic = audio->GetComponent<JX_Logic>();
    // The search of the whole level also finds voices and the current song, which must not be
    // registered as effects. Objects with a JX_Logic skip this test.
    if (!logic && (audio->GetComponent<JX_Voice>() || (Song && audio->clipName == Song->clipName))) return;
    // PlayFx has to be given this same object, which for a JX_Logic may be another than the
    // component's owner.
    const Ref<Object> source = logic ? logic->GetFxGameObject() : Ref<Object>(audio->Owner());
    if (Fx.Add(audio, source)) audioSourceManager.AssignAudioSourceHandler(audio);
}

bool JX_AudioManager::PlayFx(std::string_view fxName, Ref<Object> source, bool ignorePosition, bool fadeIn) {
    Sound* sound = MayStartSounds() ? Fx.Find(fxName, source) : nullptr;
    if (!sound) return false;
    Loop* loop = FindLoop(sound->audio);
    // A parked loop needs no second request, as UpdateLoops starts it when its source comes on
    // screen.
    if (loop && loop->parked) return false;

    const bool isHeard = ignorePosition || IsFxClose(*source);
    if (isHeard) StartFx(*sound, fadeIn);
    // With ignorePosition a loop is not listed, so leaving the screen does not silence it. The
    // fadeIn of the first request is kept for each later return to the screen.
    if (sound->audio->isLoop && !ignorePosition && !loop) {
        loops.push_back({.audio = sound->audio, .source = source, .fadeIn = fadeIn, .parked = !isHeard});
    }
    return isHeard;
}

// A one-shot effect starts afresh each time, while a loop that already plays and is not fading out
// is left as it is. A loop caught fading out turns round from the volume it has reached if fadeIn
// is set; otherwise it is stopped and starts again at full volume.
void JX_AudioManager::StartFx(Sound& sound, bool fadeIn) {
    JX_AudioComponent& audio = *sound.audio;
    const bool wasFadingOut = sound.fade == Fade::Out;
    if (!audio.isLoop || (wasFadingOut && !fadeIn)) audio.Stop();
    if (audio.IsPlaying() && !wasFadingOut) return;

    // The volume comes first, or the mixer could get a moment in at the old one.
    if (!fadeIn) {
        audio.SetVolume(EffectiveFxVolume());
    } else if (!wasFadingOut) {
        audio.SetVolume(0);
    }
    sound.fade = fadeIn ? Fade::In : Fade::None;
    if (!audio.IsPlaying()) audio.Play();
}

void JX_AudioManager::StopFx(std::string_view fxName, Ref<Object> source, bool fadeOut) {
    Sound* sound = Fx.Find(fxName, source);
    if (!sound) return;
    // The loop is forgotten before the sound stops, or its return to the screen would start it
    // again.
    std::erase_if(loops, [&](const Loop& loop) { return loop.audio == sound->audio; });
    sound->Stop(fadeOut);
}

bool JX_AudioManager::IsFxPlaying(std::string_view fxName, Ref<Object> source) {
    const Sound* sound = Fx.Find(fxName, source);
    if (!sound) return false;
    const Loop* loop = FindLoop(sound->audio);
    return sound->audio->IsPlaying() || (loop && loop->parked);
}

void JX_AudioManager::PreventFxFromPausing(std::string_view fxName, Ref<Object> source) {
    if (Sound* sound = Fx.Find(fxName, source)) sound->exempt = true;
}

// The number counts from 1: a 3 starts Living()[2]. A 0, or a number beyond the count of living
// effects, plays nothing, so a larger randomSize makes silence likelier.
void JX_AudioManager::PlayRandomSound(int randomSize) {
    const int ordinal = engine::RandomInt(0, randomSize);
    if (ordinal > 0 && ordinal <= std::ssize(Fx.Living())) StartFx(Fx.Living()[ordinal - 1], false);
}

// The pointer holds only until loops next gains or loses an entry.
JX_AudioManager::Loop* JX_AudioManager::FindLoop(Ref<JX_AudioComponent> audio) {
    const auto found = std::ranges::find_if(loops, [&](const Loop& loop) { return loop.audio == audio; });
    return found == loops.end() ? nullptr : &*found;
}

void JX_AudioManager::UpdateLoops() {
    // Dropping stale entries first lets the code below dereference the source and the result of
    // Fx.Find.
    std::erase_if(loops, [&](const Loop& loop) { return !loop.source || !Fx.Find(loop.audio); });
    for (Loop& loop : loops) {
        const bool isOffScreen = !IsFxClose(*loop.source);
        // Only a change of state gets past this line. A loop that leaves the screen turns parked
        // from false to true and fades out once; on the next frame both are true and it is
        // skipped.
        if (std::exchange(loop.parked, isOffScreen) == isOffScreen) continue;
        Sound& sound = *Fx.Find(loop.audio);
        if (isOffScreen) {
            sound.Stop(true);
        } else {
            StartFx(sound, loop.fadeIn);
        }
    }
}

// Steady effects take the volume directly, exempt ones keep theirs, and fading ones are left to
// AdvanceFades. With the defaults, 0.1 seconds moves a fade by 0.01.
void JX_AudioManager::UpdateFxVolumes(float seconds) {
    const float volume = EffectiveFxVolume();
    for (const Sound& sound : Fx.Living()) {
        if (sound.fade == Fade::None && !sound.exempt && sound.audio->IsPlaying()) sound.audio->SetVolume(volume);
    }
    Fx.AdvanceFades(volume, seconds * fadeInFxSpeed, seconds * fadeOutFxSpeed);
}
