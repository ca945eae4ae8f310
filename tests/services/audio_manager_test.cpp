/*
 * Drives the audio manager singleton inside a running test world. A test makes speaker objects,
 * asks the manager to play, pause or stop by clip name and owner, advances frames, then reads
 * playing state and volume from the sound component. Effects, voices and songs follow different
 * rules: a loop can wait off screen, voices queue, and a song lives on an object named after it.
 * Fades advance with the frames, so the expected volumes follow from how many frames were stepped.
 */
#include "services/audio/audio_manager.h"

#include "framework/three_rooms_test.h"
#include "services/audio/audio_component.h"
#include "services/audio/audio_source_handler.h"
#include "services/audio/voice.h"

namespace {

constexpr Vec3 kInView{200, 200, 0};
constexpr Vec3 kFarAway{1700, 200, 0};
constexpr float kFullFx = 0.5f;
constexpr float kFullSong = 0.35f;
constexpr float kTolerance = 0.01f;

using Sound = Ref<JX_AudioComponent>;

class Audio : public ThreeRoomsTest {
protected:
    static JX_AudioManager& Manager() { return *JX_AudioManager::Instance; }

    // The clip, type and loop flag are set before the object is registered with the world, so
    // registration already sees their final values.
    static Sound Add(const std::string& clipName, AudioType type = AudioType::Fx, bool isLoop = false) {
        const Ref<Object> object = engine::CreateObject("Speaker");
        object->SetPosition(kInView);
        if (type == AudioType::Voice) object->AddComponent<JX_Voice>();
        const Sound sound = object->AddComponent<JX_AudioComponent>();
        sound->clipName = clipName;
        sound->audioType = type;
        sound->isLoop = isLoop;
        World().AddGameWorldManagerStuff(object);
        return sound;
    }
    static Sound Blip() { return Add("Test Blip"); }
    static Sound Hum() { return Add("TestHum", AudioType::Fx, true); }
    static Sound Line() { return Add("Menu-voice", AudioType::Voice); }
    static Sound SongObject(const std::string& name) { return Get<JX_AudioComponent>("Song" + name); }

    static bool PlayFx(Sound sound, bool fadeIn = false) {
        return Manager().PlayFx(sound->clipName, sound->Owner(), false, fadeIn);
    }
    static void Say(Sound line) { Manager().PlayVoice(line->clipName, line->Owner()); }
    // Counts handlers whose IsEmpty is false. Tests compare two counts to see whether a handler
    // was kept or given back.
    static std::ptrdiff_t BusyHandlers() {
        return std::ranges::count(engine::FindComponents<JX_AudioSourceHandler>(), false,
                                  &JX_AudioSourceHandler::IsEmpty);
    }

    // Turns seconds into frames at 60 per second, so 0.25 becomes 15. At another frame rate the
    // argument no longer means seconds.
    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }
    void WaitForEndOf(Sound sound) {
        // Gives up after 600 frames, so a sound that never ends cannot hang the test.
        for (int frame = 0; frame < 600 && sound->IsPlaying(); ++frame) Step();
    }
};

TEST_F(Audio, AnEffectRestartsAndIsRefusedWhenItCannotBeHeard) {
    const Sound blip = Blip();
    // The clip lasts between 0.25 and 0.35 seconds. Without a restart, the second round would find
    // it silent after 0.5 seconds.
    for (int time = 0; time < 2; ++time) {
        EXPECT_TRUE(PlayFx(blip));
        Wait(0.25f);
        EXPECT_TRUE(blip->IsPlaying());
    }
    Wait(0.1f);
    EXPECT_FALSE(blip->IsPlaying());

    // The owner carries a different clip, so the name alone does not get the effect played.
    EXPECT_FALSE(Manager().PlayFx("TestHum", blip->Owner()));
    blip->Owner().SetPosition(kFarAway);
    EXPECT_FALSE(PlayFx(blip));
    EXPECT_TRUE(Manager().PlayFx("Test Blip", blip->Owner(), true));
    Manager().DisablePlayFX();
    EXPECT_FALSE(Manager().PlayFx("Test Blip", blip->Owner(), true));
}

TEST_F(Audio, ALoopSoundsOnlyOnScreenAndUntilItIsStopped) {
    const Sound hum = Hum();
    const auto moveAndWait = [&](Vec3 position, float seconds) {
        hum->Owner().SetPosition(position);
        Wait(seconds);
    };
    hum->Owner().SetPosition(kFarAway);
    // A loop started out of view reports false and stays silent, yet the manager remembers it and
    // starts it when it comes into view.
    EXPECT_FALSE(PlayFx(hum, true));
    EXPECT_TRUE(Manager().IsFxPlaying("TestHum", hum->Owner()));
    EXPECT_FALSE(hum->IsPlaying());

    moveAndWait(kInView, 2);
    // The fade moves 0.1 a second and turns round from wherever it is: 2 seconds in view give 0.2,
    // 1 second away leaves 0.1, and half a second back gives 0.15.
    EXPECT_NEAR(hum->GetVolume(), 0.2f, kTolerance);
    moveAndWait(kFarAway, 1);
    EXPECT_NEAR(hum->GetVolume(), 0.1f, kTolerance);
    moveAndWait(kInView, 0.5f);
    EXPECT_NEAR(hum->GetVolume(), 0.15f, kTolerance);

    Manager().StopFx("TestHum", hum->Owner(), true);
    // At 0.1 a second the remaining 0.15 needs 1.5 seconds to vanish, so the loop must be gone,
    // not parked, when its owner returns.
    moveAndWait(kFarAway, 2);
    moveAndWait(kInView, 0.1f);
    EXPECT_FALSE(hum->IsPlaying());
}

TEST_F(Audio, ClipNamesDoNotRunIntoInstanceNumbers) {
    const Sound early = Add("Step1");
    // With id 12, "Step1" + "12" and "Step" + "112" are the same text. The fillers use up ids
    // until the next object gets 112, so a lookup by joined text would find the wrong sound.
    const int collidingId = std::stoi("1" + std::to_string(early->Owner().InstanceId()));
    while (engine::CreateObject("Filler")->InstanceId() < collidingId - 1) {
    }
    const Ref<Object> late = engine::CreateObject("Late");
    EXPECT_FALSE(Manager().PlayFx("Step", late, true));
}

TEST_F(Audio, VoicesQueueAndTurnTheEffectsDown) {
    const Sound hum = Hum(), first = Line(), second = Line();
    PlayFx(hum);
    Say(first);
    Say(second);
    Wait(1);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(Manager().IsVoiceInQueue("Menu-voice", second->Owner()));
    EXPECT_NEAR(hum->GetVolume(), 0.9f * kFullFx, kTolerance);

    WaitForEndOf(first);
    // No extra frame is stepped here: the next voice has to start in the frame in which the first
    // one ends.
    EXPECT_TRUE(second->IsPlaying());
    Manager().StopVoice("Menu-voice", second->Owner());
    Wait(5);
    // Compared exactly, because the effects must return to full volume and not merely come near
    // it.
    EXPECT_EQ(hum->GetVolume(), kFullFx);
}

TEST_F(Audio, MarkedVoicesYieldToTheNext) {
    const Sound speaking = Line(), waiting = Line(), next = Line();
    Say(speaking);
    Say(waiting);
    Step();
    // One marked voice is sounding and the other still queued. The first fades out, and the second
    // is passed over, so next follows directly.
    for (const Sound line : {speaking, waiting}) Manager().FadeOutWhenAnotherVoiceIsPlayed("Menu-voice", line->Owner());
    Say(next);
    Wait(1);
    EXPECT_NEAR(speaking->GetVolume(), 0.25f, kTolerance);
    WaitForEndOf(speaking);
    EXPECT_TRUE(next->IsPlaying());
}

TEST_F(Audio, PauseHoldsAllButTheExempt) {
    const Sound blip = Blip(), hum = Hum(), line = Line();
    Manager().PreventFxFromPausing("TestHum", hum->Owner());
    Manager().PlaySong("TestScale");
    PlayFx(blip);
    PlayFx(hum);
    Say(line);
    Step();
    const auto playing = [&] {
        return std::array{blip->IsPlaying(), line->IsPlaying(), SongObject("TestScaleHD")->IsPlaying(),
                          hum->IsPlaying()};
    };

    Manager().Pause();
    // Far longer than the blip lasts. That it still plays after Unpause shows that its position
    // stood still.
    Wait(4);
    EXPECT_EQ(playing(), (std::array{false, false, false, true}));
    Manager().Unpause();
    EXPECT_EQ(playing(), (std::array{true, true, true, true}));
    Manager().StopAllVoiceAndFx();
    EXPECT_EQ(playing(), (std::array{false, false, true, true}));
}

TEST_F(Audio, SongsFadeAndSwitchArrangementWithoutUsingUpHandlers) {
    Manager().PlaySong("TestScale");
    const Sound song = SongObject("TestScaleHD");
    Wait(1);
    Manager().PlaySong("TestScale");
    Game().SetFps(5);
    // Three frames of 0.2 seconds count as 0.1 each, at a fade of 0.2 a second: 0.2 + 0.06 = 0.26.
    // Uncapped, they would reach 0.32.
    Step(3);
    Game().SetFps(60);
    EXPECT_NEAR(song->GetVolume(), 0.2f + 3 * 0.1f * 0.2f, kTolerance)
        << "asking again leaves the fade alone, and a long frame takes it no further than a short one";
    Wait(4);
    EXPECT_FLOAT_EQ(song->GetVolume(), kFullSong);
    EXPECT_TRUE(song->IsPlaying());
    Manager().FadeOutSong();
    Wait(1.2f);
    EXPECT_FALSE(song->IsPlaying());

    Manager().SetNewSongs(false);
    EXPECT_TRUE(SongObject("TestScale")->IsPlaying());
    EXPECT_EQ(Manager().GetSongName(), "TestScale");
    const auto busy = BusyHandlers();
    // Ends on the other arrangement after three switches. The count stays level only if each
    // switch gives back the handler it replaces.
    for (const bool newSongs : {true, false, true}) Manager().SetNewSongs(newSongs);
    EXPECT_EQ(BusyHandlers(), busy);
}

TEST_F(Audio, ASlowMachineStillHearsTheSongAndEveryLine) {
    Manager().PlaySong("TestScale");
    const Sound song = SongObject("TestScaleHD"), first = Line(), second = Line();
    Game().SetFps(8);
    Say(first);
    Say(second);
    Step();
    EXPECT_TRUE(first->IsPlaying());

    Manager().Pause();
    Manager().Unpause();
    WaitForEndOf(first);
    Step();
    EXPECT_TRUE(second->IsPlaying());
    Step(40);
    EXPECT_FLOAT_EQ(song->GetVolume(), kFullSong);
}

TEST_F(Audio, WithoutASongEverySongOperationIsSilent) {
    for (const char* none : {"", "NoSuchSong"}) {
        Manager().PlaySong("TestScale");
        Manager().PlaySong(none);
        using Self = JX_AudioManager;
        for (const auto operation : {&Self::FadeOutSong, &Self::StopSong, &Self::Pause, &Self::FadeInSong,
                                     &Self::RestartSong, &Self::PlayCurrentSong, &Self::Unpause}) {
            (Manager().*operation)();
            Step();
        }
        Manager().SetSongPosition(1);
        EXPECT_FALSE(SongObject("TestScaleHD")->IsPlaying());
        EXPECT_EQ(Manager().GetSongName(), none);
    }
}

TEST_F(Audio, AMissingClipNeverTouchesAnotherSound) {
    const Sound missing = Add("NoSuchClip"), folderless = Add("voice", AudioType::Voice), hum = Hum();
    PlayFx(missing);
    Say(folderless);
    Step();
    EXPECT_FALSE(hum->IsPlaying() || Manager().IsVoicePlaying());
    PlayFx(hum);
    missing->Stop();
    EXPECT_TRUE(hum->IsPlaying());
    EXPECT_FALSE(missing->IsPlaying());
}

TEST_F(Audio, DestroyedSoundsAreForgotten) {
    const Sound fading = Hum(), parked = Hum(), speaking = Line(), waiting = Line(), survivor = Line();
    parked->Owner().SetPosition(kFarAway);
    PlayFx(fading, true);
    PlayFx(parked);
    for (const Sound line : {speaking, waiting, survivor}) Say(line);
    Step();
    Manager().Pause();
    const auto busy = BusyHandlers();
    // Covers four states: fading in, parked off screen, speaking and queued. Each holds a handler,
    // hence the drop by 4.
    for (const Sound sound : {fading, parked, speaking, waiting}) engine::DestroyImmediate(sound->Owner());
    Manager().Unpause();
    Step();
    EXPECT_TRUE(survivor->IsPlaying());
    EXPECT_EQ(BusyHandlers(), busy - 4);
}

TEST_F(Audio, ThePoolGrowsAndTheEndOfALevelFreesAllButTheSong) {
    Manager().PlaySong("Menu");
    Manager().PlaySong("TestScale");
    // A hundred loops sound at once, so none may be refused or robbed of its handler for lack of a
    // free one.
    std::vector<Sound> crowd(100);
    for (Sound& hum : crowd) PlayFx(hum = Hum());
    EXPECT_TRUE(std::ranges::all_of(crowd, &JX_AudioComponent::IsPlaying));

    Manager().EndLevel();
    EXPECT_EQ(BusyHandlers(), 1);
    EXPECT_FALSE(engine::Find("SongMenuHD"));
}

}  // namespace
