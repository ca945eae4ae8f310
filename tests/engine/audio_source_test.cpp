/*
 * Checks an audio source's volume, pausing and seeking against the fixture's hand-moved clock, so
 * the four-second clip takes no real time.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/engine_test.h"
#include "playtest/project_folders.h"

namespace {

using Sound = EngineTest;

/// Four seconds of a scale.
std::shared_ptr<engine::AudioClip> Scale() {
    return std::make_shared<engine::AudioClip>(playtest::ProjectFolders().baked.back() +
                                               "/audio/Music/SongTestScale.ogg");
}

TEST_F(Sound, VolumeClampsAndReadsBack) {
    const auto source = engine::CreateObject("speaker")->AddComponent<engine::AudioSource>();
    // NaN has a case of its own because it compares false with every bound, so a plain clamp could
    // let it through.
    const std::pair<float, float> kCases[] = {
        {0.3f, 0.3f}, {-1, 0}, {2, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& [given, kept] : kCases) {
        source->SetVolume(given);
        EXPECT_EQ(source->Volume(), kept) << given;
    }
}

TEST_F(Sound, PlayResumesAfterAPauseAndRestartsAfterAStop) {
    const auto source = engine::CreateObject("speaker")->AddComponent<engine::AudioSource>();
    source->SetClip(Scale());
    source->Play();
    Step(1, 3);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    Step(1, 10);
    source->Play();
    // The 3 s before the pause and 0.5 s after it make 3.5 s of the clip's 4, and one more second
    // passes the end. The 10 s spent paused do not count.
    Step(1, 0.5);
    EXPECT_TRUE(source->IsPlaying());
    Step(1, 1);
    EXPECT_FALSE(source->IsPlaying()) << "the pause must not have rewound the clip";

    source->Stop();
    source->Play();
    Step(1, 3);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Sound, OnlyAStreamedSongSeeks) {
    for (const engine::Decoding decoding : {engine::Decoding::Ahead, engine::Decoding::Streamed}) {
        const auto source = engine::CreateObject("speaker")->AddComponent<engine::AudioSource>();
        source->SetClip(Scale(), decoding);
        source->Play();
        // From 3.75 s, a step of 0.5 s runs past the end, so the streamed source stops. The one
        // decoded ahead ignores the seek and is only 0.5 s in.
        source->Seek(3.75f);
        Step(1, 0.5);
        EXPECT_EQ(source->IsPlaying(), decoding != engine::Decoding::Streamed);
    }
}

}  // namespace
