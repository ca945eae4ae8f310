/*
 * Plays notes with FluidSynth and returns them as a stereo signal. The constructor only resolves a
 * name to a bank and program; Play then builds a fresh synthesiser on each call, so nothing
 * carries over between calls. It turns the notes into a sorted list of key events and alternates
 * between rendering up to an event and applying it. After the last event the sound rings out and
 * is faded.
 */
#include "bake/audio/instrument.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>

#include <fluidsynth.h>
#include <fmt/core.h>

namespace bake {
namespace {

// An absolute path, so the font must be installed on the machine that bakes. A missing one is
// noticed by Play, not by the constructor.
constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr double kRingOutSeconds = 3;
constexpr int kPrograms = 128;
// The bank where SoundFonts keep their percussion; there the program picks a kit and the key picks
// a drum.
constexpr int kDrumBank = 128;

// Programs of General MIDI counted from 0, so a number from a list that counts from 1 must be
// lowered by one.
const std::map<std::string_view, int> kMelodicPrograms = {
    {"piano", 0},         {"harpsichord", 6},   {"celesta", 8},
    {"glockenspiel", 9},  {"music-box", 10},    {"vibraphone", 11},
    {"marimba", 12},      {"xylophone", 13},    {"bells", 14},
    {"dulcimer", 15},     {"organ", 19},        {"harmonium", 20},
    {"accordion", 21},    {"guitar", 24},       {"steel-guitar", 25},
    {"plucked-bass", 32}, {"violin", 40},       {"viola", 41},
    {"cello", 42},        {"contrabass", 43},   {"tremolo-strings", 44},
    {"pizzicato", 45},    {"harp", 46},         {"timpani", 47},
    {"strings", 48},      {"slow-strings", 49}, {"choir", 52},
    {"oohs", 53},         {"trumpet", 56},      {"trombone", 57},
    {"tuba", 58},         {"horn", 60},         {"brass", 61},
    {"oboe", 68},         {"cor-anglais", 69},  {"bassoon", 70},
    {"clarinet", 71},     {"piccolo", 72},      {"flute", 73},
    {"recorder", 74},     {"pan-flute", 75},    {"bottle", 76},
    {"whistle", 78},      {"ocarina", 79},      {"warm-pad", 89},
    {"glass", 92},        {"banjo", 105},       {"koto", 107},
    {"kalimba", 108},     {"bagpipe", 109},     {"fiddle", 110},
    {"tinkle-bell", 112}, {"steel-drum", 114},  {"woodblock", 115},
    {"taiko", 116},
};
const std::map<std::string_view, int> kDrumKits = {{"drums", 0}, {"brushes", 40}, {"orchestra-drums", 48}};

struct KeyEvent {
    size_t sample;
    int velocity;  // 0 releases the key, which sorts before striking it again
    int key;
};

std::vector<KeyEvent> KeyEvents(const std::vector<Note>& notes) {
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        // The lower limit of 1 keeps a very soft note from being taken for a release, which is
        // what velocity 0 stands for.
        events.push_back({SampleCount(note.start), std::clamp(note.velocity, 1, 127), note.key});
        events.push_back({SampleCount(note.start + note.length) + 1, 0, note.key});
    }
    std::ranges::sort(events, {},
                      [](const KeyEvent& event) { return std::tie(event.sample, event.velocity, event.key); });
    return events;
}

// Appends audio up to the given sample in the synthesiser's present state. The end must not lie
// before the signal's length, which the sorted events ensure. Events at samples 0, 0 and 100
// render 0, 0 and 100 samples.
void RenderUntil(fluid_synth_t* synth, Signal& signal, size_t end) {
    const size_t start = signal.Length();
    // Resized before the pointers are taken, because growing the channels may move their storage.
    signal.Resize(end);
    fluid_synth_write_float(synth, static_cast<int>(end - start), signal.channels[0].data(), static_cast<int>(start), 1,
                            signal.channels[1].data(), static_cast<int>(start), 1);
}

}  // namespace

Instrument::Instrument(std::string_view name) {
    if (kMelodicPrograms.contains(name)) {
        program = kMelodicPrograms.at(name);
    } else if (kDrumKits.contains(name)) {
        bank = kDrumBank;
        program = kDrumKits.at(name);
    } else {
        // Anything else must be a bare program number: "73" is the same as "flute", while "73x"
        // and "128" are refused.
        const auto [end, error] = std::from_chars(name.begin(), name.end(), program);
        if (error != std::errc() || end != name.end() || program < 0 || program >= kPrograms) {
            throw std::runtime_error(fmt::format("unknown instrument '{}'", name));
        }
    }
}

Signal Instrument::Play(const std::vector<Note>& notes) const {
    // Declared before the synthesiser so that it is destroyed after it, as FluidSynth requires.
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    // The notes stay dry, so that a room can be added to the finished mix instead.
    fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    // Unpacking the whole font would take seconds.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);

    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                              delete_fluid_synth);
    const int font = fluid_synth_sfload(synth.get(), kSoundFont, 0);
    if (font == FLUID_FAILED || fluid_synth_program_select(synth.get(), 0, font, bank, program) == FLUID_FAILED) {
        throw std::runtime_error(fmt::format("cannot load program {} of {}", program, kSoundFont));
    }

    Signal signal{{{}, {}}};
    for (const KeyEvent& event : KeyEvents(notes)) {
        // Sound up to the event is rendered first, so that the event takes effect at its own
        // sample.
        RenderUntil(synth.get(), signal, event.sample);
        // Releases go through the same call, as a strike with velocity 0 counts as letting go of
        // the key.
        fluid_synth_noteon(synth.get(), 0, event.key, event.velocity);
    }
    // Leaves 3 seconds after the last event for the notes to die away; the fade covers the second
    // half of them.
    RenderUntil(synth.get(), signal, signal.Length() + SampleCount(kRingOutSeconds));
    // Harps and bells would go on for longer still.
    signal.FadeOut(SampleCount(kRingOutSeconds / 2));
    return signal;
}

}  // namespace bake
