#include "bake/audio/narrator.h"

namespace bake {
namespace {

constexpr float kVoiceLufs = -13;
constexpr float kStudySize = 0.22f;
constexpr auto kUnhurried = "duration_stretch=1.1";
/// Adds chest, takes the buzz off the synthesiser's upper range, and evens out the syllables.
constexpr auto kSoften =
    "gain -9 rate 44100 highpass 75 bass +2 180 equalizer 3200 1q -2 lowpass 6800 "
    "compand 0.005,0.12 6:-70,-70,-34,-28,0,-14";

/// The synthesiser reads ASCII only, and would spell typographic marks out.
std::string Pronounceable(std::string line) {
    constexpr std::pair<std::string_view, std::string_view> kReplacements[] = {
        {"/", " "}, {"’", "'"}, {"‘", "'"}, {"“", ""}, {"”", ""}, {"…", "..."}, {"—", ", "}, {"–", ", "}};
    for (const auto& [written, spoken] : kReplacements) {
        for (size_t at; (at = line.find(written)) != std::string::npos;) line.replace(at, written.size(), spoken);
    }
    return line;
}

}  // namespace

Signal Narrate(std::string line, const Studio& studio) {
    const std::string speech = studio.ScratchFile("speech.wav");
    studio.Run({"flite", "-voice", "awb", "--setf", kUnhurried, "-t", Pronounceable(std::move(line)), "-o", speech});
    Signal voice = studio.Read(speech, 1, kSoften);
    studio.AddRoom(voice, kStudySize);
    voice.TrimTail();
    MatchLoudness(voice, AverageLoudness, kVoiceLufs);
    return voice;
}

}  // namespace bake
