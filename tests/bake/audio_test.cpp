/*
 * Bakes small songs, effects and narrated texts in a temporary folder and measures the sound that
 * comes out. BakeSource writes one source, collects the jobs and runs them, and returns the first
 * error's message or an empty string; Clip then decodes a baked file into a Signal. Tests that
 * listen to a clip first assert that the message is empty, so a failed bake shows its cause.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "bake/audio/audio_jobs.h"
#include "bake/audio/studio.h"
#include "bake/driver/files.h"

namespace bake {
namespace {

// At 120 quarter notes a minute a 2/4 bar lasts one second. The old arrangement names voice 1
// only, the new one both voices, so a tune without a voice 2 is a mistake under this header.
const std::string kScoreHeader =
    "X:1\nM:2/4\nL:1/4\nQ:1/4=120\n%%old 1 recorder\n%%new 1 organ\n%%new 2 harp db=-6\nK:C\n";

class BakeAudio : public testing::Test {
protected:
    BakeAudio() {
        std::string name = fs::temp_directory_path() / "quillmoor-audio-XXXXXX";
        // mkdtemp replaces the six X's in place, so it needs a writable buffer and not a constant
        // string.
        folder = mkdtemp(name.data());
    }
    ~BakeAudio() override { fs::remove_all(folder); }

    /// Bakes one source file, and returns what was wrong with it.
    std::string BakeSource(const std::string& path, const std::string& source) {
        // Clears the sources of an earlier call, so that a test may bake several in turn without
        // one's mistake showing up in the next.
        fs::remove_all(folder / "data");
        WriteFile(folder / "data" / path, source);
        Jobs jobs;
        for (const auto add : {AddSongJobs, AddEffectJobs, AddVoiceJobs}) add({.root = folder / "data"}, jobs);
        try {
            // Stops at the first job that throws, so one call reports one mistake.
            for (const Job& job : jobs) job.run(folder);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    Signal Clip(const std::string& name, size_t channels = 1) {
        return Studio(folder).Read(folder / "audio" / (name + ".ogg"), channels, "");
    }

    /// Going round the loop must be no bigger a step than the sound takes anyway, and no gap. The encoder's own noise,
    /// some 50 dB down, blurs the step by a little.
    static void ExpectSeamless(const Signal& loop) {
        constexpr float kEncoderNoise = 0.003f;
        const Samples& samples = loop.channels[0];
        float steepest = 0;
        for (size_t i = 1; i < samples.size(); ++i)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        // When the sound loops, its last sample is followed by its first, so the difference
        // between them is the step heard at the seam.
        EXPECT_LE(std::abs(samples.front() - samples.back()), 1.5f * steepest + kEncoderNoise);
        // The first hundredth of a second must reach a tenth of the loop's peak. Silence at the
        // start would pass the step check above and still be heard as a gap.
        const Signal start{{Samples(samples.begin(), samples.begin() + SampleCount(0.01))}};
        EXPECT_GT(start.Peak(), loop.Peak() / 10);
    }

    fs::path folder;
};

TEST_F(BakeAudio, BothArrangementsLoopOnTheBarAndAreEquallyLoud) {
    ASSERT_EQ(BakeSource("music/Air.abc", kScoreHeader + "V:1\n|: CE | G2 :|\nV:2\n|: C,2 | G,z :|\n"), "");
    const Signal old = Clip("Music/SongAir", 2);
    const Signal fuller = Clip("Music/SongAirHD", 2);
    for (const Signal& song : {old, fuller}) {
        // Two bars played twice are four bars of one second each, with no tail left after the last
        // bar.
        EXPECT_EQ(song.Length(), SampleCount(4));
        EXPECT_LT(song.Peak(), 0.95f);
        ExpectSeamless(song);
    }
    // Without this, baking the same arrangement twice would pass the loudness check below.
    EXPECT_NE(old.channels, fuller.channels);
    EXPECT_NEAR(AverageLoudness(old), AverageLoudness(fuller), 0.5);
}

TEST_F(BakeAudio, EffectsOfAnySourceAreLevelledAndLoopsAreSeamless) {
    ASSERT_EQ(BakeSource("sound/a.yaml", R"(
        Soft Thud: [{tone: sine, pitch: [200, 80], db: -30}]
        Hiss: [{noise: white, band: [500, 3000]}]
        Pluck: {db: -6, layers: [{instrument: harp, notes: C4+G4 - E5}]}
        Hum: {loop: 0.5, layers: [{tone: triangle, pitch: 113.3}]})"),
              "");
    const float norm = PeakLoudness(Clip("Music/Soft_Thud"));
    // The thud's -30 dB belongs to its single layer and is levelled away, so it comes out as loud
    // as the hiss. The pluck's -6 belongs to the whole effect and is kept.
    EXPECT_NEAR(PeakLoudness(Clip("Music/Hiss")), norm, 1);
    EXPECT_NEAR(PeakLoudness(Clip("Music/Pluck")), norm - 6, 1);
    // Half a second at 113.3 Hz holds 56.65 waves, so the tone does not close on itself and the
    // baker has to make the ends meet.
    EXPECT_EQ(Clip("Music/Hum").Length(), SampleCount(0.5));
    ExpectSeamless(Clip("Music/Hum"));
}

TEST_F(BakeAudio, OnlyNarratedTextsAreSpoken) {
    // The spoken text begins with a dash and holds quotes and a dollar sign, which a command line
    // would take for an option or expand if they reached it raw.
    ASSERT_EQ(BakeSource("text/textdata.xml", R"(<TextData>
        <TextPack narrated="true"><TextPackID>A-B</TextPackID>
          <Text><TextID>Said</TextID><English>-1 drop; it’s/"$HOME".</English></Text>
          <Text narrated="false"><TextID>Quiet</TextID><English>Hush.</English></Text></TextPack>
        <TextPack><TextPackID>Menu</TextPackID><Text><TextID>Play</TextID><English>Play</English></Text></TextPack>
        </TextData>)"),
              "");
    // The second text opts out of its narrated pack, and the Menu pack never opts in, so one file
    // is all there may be.
    EXPECT_EQ(FilesBelow(folder / "audio"), std::vector{folder / "audio/Voices/A-B/A-B-Said.ogg"});
    const Signal voice = Clip("Voices/A-B/A-B-Said");
    EXPECT_GT(voice.Length(), SampleCount(1));
    EXPECT_LT(voice.Peak(), 0.95f);
}

TEST_F(BakeAudio, MistakesAreNamed) {
    // Each case gives a path, a source and a word that the message must hold. In the first, the
    // bar EFG has three quarter notes where 2/4 allows two; in the last effect case, both names
    // lead to the file A_B.
    const std::array<std::string, 3> cases[] = {
        {"music/a.abc", kScoreHeader + "V:1\nCD | EFG | C2 | C2 |\nV:2\nC2 | C2 | C2 | C2 |\n", "time units"},
        {"music/a.abc", kScoreHeader + "V:1\nCD | EF |\n", "voice 2"},
        {"music/a.abc", "%%old 1 kazoo\n", "kazoo"},
        {"sound/a.yaml", "A: [{noise: pink, lenght: 1}]", "lenght"},
        {"sound/a.yaml", "A: [{tone: sine}]", "pitch"},
        {"sound/a.yaml", "A: [{instrument: harp, notes: H2}]", "H2"},
        {"sound/a.yaml", "A: [{noise: pink, envelope: 0}]", "silent"},
        {"sound/a.yaml", "A B: [{noise: pink}]\nA_B: [{noise: pink}]", "another effect"},
        {"text/textdata.xml", "<TextData><TextPack></TextData>", "at byte"},
    };
    for (const auto& [path, source, complaint] : cases) {
        // A bake that succeeds returns an empty string, which contains none of the complaints, so
        // a mistake that goes unnoticed fails here too.
        EXPECT_PRED_FORMAT2(testing::IsSubstring, complaint, BakeSource(path, source));
    }
}

}  // namespace
}  // namespace bake
