/*
 * Turns a text score into a looping stereo mix. The header gives metre, tempo and band, and must
 * be read first because the notes arrive in ticks that need the tempo to become seconds. Each
 * player then gets its own slightly uneven copy of a voice, is played, levelled, panned and added
 * to the mix. The room comes after the mixing and the folding after the room, so that the
 * reverberation past the last bar also wraps around to the start.
 */
#include "bake/audio/song.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <random>
#include <sstream>

#include <fmt/core.h>

#include "bake/audio/instrument.h"
#include "bake/driver/files.h"

namespace bake {
namespace {

constexpr float kSongLufs = -20;
constexpr float kOldRoomSize = 0.45f;
constexpr float kNewRoomSize = 0.75f;
constexpr double kTicksPerWholeNote = 4 * 480;
/// No player is exact, and a band that is sounds like a machine.
constexpr double kMaxLatenessSeconds = 0.012;
constexpr int kMaxVelocityChange = 5;

/// One instrument playing one voice of the score.
struct Player {
    int voice;
    Instrument instrument;
    // Relative to kSongLufs, which a player without this option is levelled to.
    float decibels = 0;
    float pan = 0;
    int octave = 0;
    // Bars count from 1, and both ends are included.
    int firstBar = 1;
    int lastBar = std::numeric_limits<int>::max();
};

struct Score {
    double barLength = 0;  // whole notes
    double wholeNoteSeconds = 0;
    std::vector<Player> band;
    std::map<int, std::vector<Note>> voices;

    double BarSeconds() const { return barLength * wholeNoteSeconds; }
    // With bars of 2 seconds, 3.9 seconds lies in bar 2 and 4.0 in bar 3.
    int BarAt(double seconds) const { return 1 + static_cast<int>(seconds / BarSeconds()); }
};

bool ReadOption(const char* option, Player& player) {
    return std::sscanf(option, "db=%f", &player.decibels) == 1 || std::sscanf(option, "pan=%f", &player.pan) == 1 ||
           std::sscanf(option, "octave=%d", &player.octave) == 1 ||
           std::sscanf(option, "bars=%d-%d", &player.firstBar, &player.lastBar) == 2;
}

Player ReadPlayer(const std::string& text) {
    std::istringstream words(text);
    int voice = 0;
    std::string instrument;
    if (!(words >> voice >> instrument)) throw std::runtime_error("expected a voice and an instrument:" + text);
    Player player{voice, Instrument(instrument)};
    // A word that begins with a percent sign starts a remark, and the rest of the line is skipped.
    for (std::string option; words >> option && option[0] != '%';) {
        if (!ReadOption(option.c_str(), player)) throw std::runtime_error(fmt::format("unknown option '{}'", option));
    }
    return player;
}

// Zero means not yet set, so a second line throws even if it repeats the same value. Bar numbers
// and the loop length rest on one bar length throughout.
void SetOnce(double& setting, double value) {
    if (setting != 0) throw std::runtime_error("a song keeps one metre and one tempo");
    setting = value;
}

Score ReadHeader(const fs::path& file, std::string_view arrangement) {
    const std::string directive = fmt::format("%%{}", arrangement);
    Score score;
    std::istringstream lines(ReadFile(file));
    for (std::string line; std::getline(lines, line);) {
        double count = 0, unit = 0, perMinute = 0;
        if (line.starts_with(directive + ' ')) {
            score.band.push_back(ReadPlayer(line.substr(directive.size())));
        } else if (std::sscanf(line.c_str(), "M: %lf/%lf", &count, &unit) == 2) {
            SetOnce(score.barLength, count / unit);
        } else if (std::sscanf(line.c_str(), "Q: %lf/%lf = %lf", &count, &unit, &perMinute) == 3) {
            // For Q:1/4=90 a beat lasts 60 / 90 seconds, and times 4 / 1 that makes a whole note
            // of 2.67 seconds.
            SetOnce(score.wholeNoteSeconds, 60 / perMinute * unit / count);
        }
    }
    // A missing metre or tempo is still 0 and makes the product 0.
    if (!(score.BarSeconds() > 0)) throw std::runtime_error("expected a metre like M:3/4 and a tempo like Q:1/4=90");
    if (score.band.empty()) throw std::runtime_error(fmt::format("no {} line names an instrument", directive));
    return score;
}

void ReadNotes(const fs::path& file, const Studio& studio, Score& score) {
    const std::string midi = studio.ScratchFile("score.mid");
    const std::string complaints = studio.Run({"abc2midi", file, "-NGUI", "-NFER", "-o", midi});
    // A warning is nearly always a miscounted bar, which would leave the voices out of step.
    if (const size_t first = complaints.find(" in line"); first != std::string::npos) {
        // Starts at the beginning of the line that holds the match. Without a newline before it,
        // npos + 1 wraps to 0, the start of the text.
        throw std::runtime_error(complaints.substr(complaints.rfind('\n', first) + 1));
    }

    const double tickSeconds = score.wholeNoteSeconds / kTicksPerWholeNote;
    std::istringstream lines(studio.Run({"midi2abc", midi, "-midigram"}));
    for (std::string line; std::getline(lines, line);) {
        int on = 0, off = 0, track = 0, key = 0, velocity = 0;
        // Lines of another shape yield fewer than five numbers and are passed over. The fourth
        // column is read but not stored.
        if (std::sscanf(line.c_str(), "%d %d %d %*d %d %d", &on, &off, &track, &key, &velocity) != 5) continue;
        // With several voices the first track holds only the tempo.
        const int voice = std::max(track - 1, 1);
        score.voices[voice].push_back({on * tickSeconds, (off - on) * tickSeconds, key, velocity});
    }
}

// Rounds the end of the last note up to whole bars. A note that ends right on a bar line would
// count as reaching into the next bar, so a little is taken off first: with bars of 2 seconds, an
// end at 8.0 becomes 7.988, which is bar 4, and the loop lasts 8 seconds instead of 10.
double LoopSeconds(const Score& score) {
    int bars = 0;
    for (const auto& [voice, notes] : score.voices) {
        for (const Note& note : notes)
            bars = std::max(bars, score.BarAt(note.start + note.length - kMaxLatenessSeconds));
    }
    return bars * score.BarSeconds();
}

std::vector<Note> Interpret(const Player& player, const Score& score, std::minstd_rand& random) {
    std::vector<Note> notes;
    if (const auto voice = score.voices.find(player.voice); voice != score.voices.end()) notes = voice->second;
    // The start alone decides, so a note held past the last bar is kept whole.
    std::erase_if(notes, [&](const Note& note) {
        const int bar = score.BarAt(note.start);
        return bar < player.firstBar || bar > player.lastBar;
    });
    if (notes.empty()) throw std::runtime_error(fmt::format("a player of voice {} has no notes", player.voice));
    for (Note& note : notes) {
        // A late note still ends on time, or its release would cut off a repeat of the same key.
        const double lateness =
            std::uniform_real_distribution(0.0, std::min(kMaxLatenessSeconds, note.length / 4))(random);
        note.start += lateness;
        note.length -= lateness;
        note.velocity += std::uniform_int_distribution(-kMaxVelocityChange, kMaxVelocityChange)(random);
        note.key += 12 * player.octave;
    }
    return notes;
}

// Between -1 and 1 the squares of both gains add up to 2, so the power stays level as a player
// moves: 1 and 1 in the centre, 0 and 1.41 at the far right. Beyond that range the floor of 0
// keeps the root real.
void Pan(Signal& signal, float pan) {
    for (float& sample : signal.channels[0]) sample *= std::sqrt(std::max(1 - pan, 0.f));
    for (float& sample : signal.channels[1]) sample *= std::sqrt(std::max(1 + pan, 0.f));
}

}  // namespace

Signal RenderSong(const fs::path& file, std::string_view arrangement, const Studio& studio) {
    Score score = ReadHeader(file, arrangement);
    ReadNotes(file, studio, score);

    Signal mix{{{}, {}}};
    // Starts from the default seed and is shared by the band in order, so the same score is always
    // given the same unevenness.
    std::minstd_rand random;
    for (const Player& player : score.band) {
        Signal take = player.instrument.Play(Interpret(player, score, random));
        // Levelling each player first makes the balance what the score says, however loud the samples happen to be.
        MatchLoudness(take, AverageLoudness, kSongLufs + player.decibels);
        Pan(take, player.pan);
        mix.Add(take);
    }
    studio.AddRoom(mix, arrangement == "old" ? kOldRoomSize : kNewRoomSize);
    mix.FoldIntoLoop(SampleCount(LoopSeconds(score)));
    // Summing the players, the room and the folding all change the level, so it is set once more.
    MatchLoudness(mix, AverageLoudness, kSongLufs);
    return mix;
}

}  // namespace bake
