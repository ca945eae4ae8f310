/*
 * Plays short clips and songs through the engine's audio interface and judges the result by the
 * samples that come out. The fixture hooks a listener behind the mixer; it runs on the mixer's own
 * thread and hands a peak and a buffer count to the test thread through two atomics. Each check
 * changes a playback first and then listens to whole buffers. The last test has no working driver
 * and moves a hand-set clock instead.
 */
#include <atomic>
#include <chrono>
#include <span>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/io/services.h"
#include "platform/audio/mixer_audio_device.h"
#include "playtest/project_folders.h"

namespace {

using engine::Decoding;

struct ManualClock : engine::Clock {
    double now = 0;
    double Now() const override { return now; }
};

std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    return std::make_shared<engine::AudioClip>(playtest::ProjectFolders().baked.back() + "/audio/Music/" + name +
                                               ".ogg");
}

/// The real mixer on SDL's dummy sound card, with an ear on its output.
class Mixer : public testing::Test {
protected:
    Mixer() {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = platform::OpenAudioDevice(clock);
        // SDL_mixer calls this with every mixed buffer, on its own thread. The destructor unhooks
        // it before the members go, since the callback writes to them.
        Mix_SetPostMix(&Hear, this);
    }
    ~Mixer() override { Mix_SetPostMix(nullptr, nullptr); }

    /// The loudest sample of the next buffers that the mixer fills, each some 23 ms long.
    int Listen(int count = 2) {
        // One buffer may be half mixed when the caller changes something, so it passes before the
        // peak is reset.
        WaitForBuffers(1);
        peak = 0;
        WaitForBuffers(count);
        return peak;
    }

    ManualClock clock;
    std::unique_ptr<engine::AudioDevice> device;

private:
    static void Hear(void* listener, Uint8* bytes, int size) {
        auto& self = *static_cast<Mixer*>(listener);
        // The size is in bytes, so 4096 bytes make 2048 samples. Only positive samples can raise
        // the peak, which starts at 0.
        for (const Sint16 sample : std::span(reinterpret_cast<Sint16*>(bytes), size / sizeof(Sint16))) {
            self.peak = std::max<int>(self.peak, sample);
        }
        ++self.buffers;
    }

    void WaitForBuffers(int count) {
        const int target = buffers + count;
        for (int waited = 0; buffers < target; ++waited) {
            // Gives up after at least ten seconds. A fatal assertion leaves only this function, so
            // Listen still returns whatever peak it has.
            ASSERT_LT(waited, 10'000) << "the mixer is not running";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::atomic<int> peak = 0;
    std::atomic<int> buffers = 0;
};

TEST_F(Mixer, LoopsFollowVolumePauseAndStop) {
    for (const Decoding decoding : {Decoding::Ahead, Decoding::WhenPlayed, Decoding::Streamed}) {
        const auto hum = device->Open(Clip("TestHum"), decoding);
        hum->Play(true);
        const int full = Listen(6);
        EXPECT_GT(full, 1000);
        hum->SetVolume(0.25f);
        // A quarter of the volume should give a quarter of the peak: with a peak of 8000, anything
        // from 1600 to 2400 passes.
        EXPECT_NEAR(Listen(), full / 4.0, full / 20.0);

        hum->Pause();
        EXPECT_FALSE(hum->IsPlaying());
        EXPECT_EQ(Listen(), 0);
        hum->Play(true);
        EXPECT_GT(Listen(), 0);

        hum->Pause();
        hum->Stop();
        hum->Play(true);
        EXPECT_GT(Listen(), 0) << "a pause must not outlast a stop";
        hum->Stop();
        EXPECT_EQ(Listen(), 0);
    }
}

TEST_F(Mixer, ASoundThatEndedLeavesItsChannelsNextUserAlone) {
    const auto first = device->Open(Clip("TestHum"), Decoding::WhenPlayed);
    first->Play(false);
    Listen(6);
    EXPECT_FALSE(first->IsPlaying());

    // These open after the first sound has run out, so one of them can take over its channel.
    // Stopping the first must then silence none of them.
    std::vector<std::unique_ptr<engine::Playback>> crowd(40);
    for (auto& playback : crowd) (playback = device->Open(Clip("TestHum"), Decoding::Ahead))->Play(true);
    EXPECT_FALSE(first->IsPlaying());
    first->Stop();
    for (const auto& playback : crowd) EXPECT_TRUE(playback->IsPlaying());
}

TEST_F(Mixer, SongsSeekAndTakeTurns) {
    auto first = device->Open(Clip("SongTestScale"), Decoding::Streamed);
    const auto second = device->Open(Clip("SongTestScaleHD"), Decoding::Streamed);
    first->Play(true);
    second->Play(false);
    EXPECT_FALSE(first->IsPlaying());
    first.reset();
    EXPECT_GT(Listen(), 0);

    second->Pause();
    // Listen(5) lets six buffers pass, about 138 ms, so the song has to end by about 4.09 seconds.
    second->Seek(3.95);
    second->Play(false);
    Listen(5);
    EXPECT_FALSE(second->IsPlaying());
}

TEST(AudioDevice, WithoutASoundCardClipsStillTakeTheirTime) {
    int warnings = 0;
    const engine::LogRedirect log(
        [&](engine::LogLevel level, std::string_view) { warnings += level == engine::LogLevel::Warning; });
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ManualClock clock;
    const auto device = platform::OpenAudioDevice(clock);
    EXPECT_EQ(warnings, 1);

    const auto fourSeconds = device->Open(Clip("SongTestScale"), Decoding::Streamed);
    const auto playsAfter = [&](double seconds) {
        clock.now += seconds;
        return fourSeconds->IsPlaying();
    };
    fourSeconds->Play(false);
    EXPECT_TRUE(playsAfter(3));
    // The clip has played 3 seconds here. The 10 seconds of pause do not count, so it goes on to
    // 3.99, still playing, and has ended at 4.01.
    fourSeconds->Pause();
    EXPECT_FALSE(playsAfter(10));
    fourSeconds->Play(false);
    EXPECT_TRUE(playsAfter(0.99));
    EXPECT_FALSE(playsAfter(0.02));
    fourSeconds->Play(true);
    EXPECT_TRUE(playsAfter(100));
}

}  // namespace
