/*
 * Renders a sound effect from a YAML recipe. RenderEffect reads the settings of the whole effect,
 * lets each Layer add itself to a mix of one channel, then filters the mix, adds the room, and
 * folds it into a loop or trims it before setting its loudness. Within a layer the source comes
 * first, because it sets the span that the later steps measure against. Settings remembers the
 * keys that were looked up, so unknown ones can be refused once all the reading is done.
 */
#include "bake/audio/effect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "bake/audio/instrument.h"
#include "bake/audio/synth.h"

namespace bake {
namespace {

// Each layer is also brought to this level before mixing, so a layer's 'db' is relative to the
// other layers and the recipe's 'db' to other effects.
constexpr float kOneShotLufs = -16;
constexpr float kLoopLufs = -24;
constexpr float kDefaultRoomSize = 0.15f;
constexpr double kDefaultLengthSeconds = 0.25;
constexpr double kDefaultAttackSeconds = 0.004;
constexpr double kReleaseSeconds = 0.008;
// Shortened to the loop's own length when the loop is briefer than this.
constexpr double kLoopOverlapSeconds = 0.2;
/// Everything in this world is made of paper and ink: nothing thumps below this range or glitters above it.
const Sweep kWarmth{.lowPass = {{9000}}, .highPass = {{35}}};

/// A YAML map that notices keys nobody asked for, which are misspelt or misplaced.
class Settings {
public:
    explicit Settings(const YAML::Node& map) : map(map) {
        if (!map.IsMap()) throw std::runtime_error("expected {key: value, ...} at: " + YAML::Dump(map));
    }

    // Counts a key as known even when it is absent, so optional settings need no separate list.
    YAML::Node operator[](const std::string& key) {
        asked.insert(key);
        return map[key];
    }

    // Only an absent key gives the fallback; a value that cannot be converted is an error that
    // names the key.
    template <class T>
    T Get(const std::string& key, T fallback) {
        const YAML::Node value = (*this)[key];
        try {
            return value ? value.as<T>() : fallback;
        } catch (const YAML::BadConversion&) {
            throw std::runtime_error(fmt::format("bad value for '{}'", key));
        }
    }

    void RefuseUnasked() const {
        for (const auto& entry : map) {
            const std::string& key = entry.first.Scalar();
            if (!asked.contains(key)) throw std::runtime_error(fmt::format("'{}' means nothing here", key));
        }
    }

private:
    // Const, so that looking up a missing key yields an undefined node instead of adding an entry
    // to the map.
    const YAML::Node map;
    std::set<std::string> asked;
};

// Turns a name into the enumerator of the same position, so the list must follow the order of the
// enum: "pink" in {"white", "pink", "brown"} becomes the value 1.
template <class Choice>
Choice Choose(const YAML::Node& name, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, name.Scalar());
    if (found == names.end()) throw std::runtime_error(fmt::format("unknown source '{}'", name.Scalar()));
    return static_cast<Choice>(found - names.begin());
}

int KeyOf(const std::string& noteName) {
    static const std::regex kNoteName("([A-G])([#b]?)([0-8])");
    // A letter's position is its number of semitones above C, the blanks being the black keys. A4
    // gives 12 * 5 + 9 = 69, and Bb3 gives 12 * 4 + 11 - 1 = 58.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    std::smatch parts;
    if (!std::regex_match(noteName, parts, kNoteName))
        throw std::runtime_error(fmt::format("'{}' is no note", noteName));
    return 12 * (std::stoi(parts[3]) + 1) + static_cast<int>(kKeyboard.find(parts.str(1))) + (parts[2] == "#") -
           (parts[2] == "b");
}

/// A number, or the frequency of a note.
float ReadPoint(const YAML::Node& node) {
    // Plain numbers win; other text must be a note. A5 lies 12 keys above A4, so it reads as 880.
    // Text that is neither makes KeyOf throw.
    if (float number = 0; YAML::convert<float>::decode(node, number)) return number;
    return 440 * std::exp2(static_cast<float>(KeyOf(node.Scalar()) - KeyOf("A4")) / 12);
}

Curve ReadCurve(const YAML::Node& node) {
    // An absent setting gives a curve without points, which is how callers tell that it was left
    // out.
    if (!node) return {};
    if (!node.IsSequence()) return {{ReadPoint(node)}};
    Curve curve;
    for (const YAML::Node& point : node) curve.points.push_back(ReadPoint(point));
    return curve;
}

Curve ReadFrequencies(const YAML::Node& node) {
    Curve curve = ReadCurve(node);
    // Notes come out positive by themselves, so this catches plain numbers of zero or less.
    if (std::ranges::any_of(curve.points, [](float hertz) { return hertz <= 0; })) {
        throw std::runtime_error("a frequency must be above 0");
    }
    return curve;
}

/// Makes one layer of an effect.
class Layer {
public:
    Layer(const YAML::Node& node, double loopSeconds, std::minstd_rand& random)
        : settings(node), loopSeconds(loopSeconds), random(random) {}

    // The order matters: making the sound sets the span, colouring and shaping change the level,
    // and only then is the loudness matched. Instruments skip Shape because their notes bring
    // their own attack and decay.
    void MixInto(Signal& mix) {
        Signal sound{{settings["instrument"] ? PlayInstrument() : Synthesise()}};
        Colour(sound.channels[0]);
        if (!settings["instrument"]) Shape(sound.channels[0]);
        MatchLoudness(sound, PeakLoudness, kOneShotLufs + settings.Get("db", 0.f));

        const double start = settings.Get("at", 0.0);
        const auto [count, interval] = Pair("repeat", {1, 0});
        const float fade = DecibelsToGain(settings.Get("fade", 0.f));
        // The fade builds up, since the sound is amplified again after each copy. With at 1,
        // repeat [3, 0.5] and fade -6, copies start at 1, 1.5 and 2 seconds, at 0, -6 and -12 dB.
        for (int i = 0; i < static_cast<int>(count); ++i, sound.Amplify(fade)) {
            mix.Add(sound, SampleCount(start + i * static_cast<double>(interval)));
        }
        // Must come last, when each key that applies to this layer has been looked up. A 'pitch'
        // on a noise layer is refused here, as is an 'attack' on an instrument.
        settings.RefuseUnasked();
    }

private:
    // Expects exactly two numbers. Without a fallback an absent key gives two zeros, so the
    // vibrato or tremolo has no depth.
    std::array<float, 2> Pair(const std::string& key, std::array<float, 2> fallback = {}) {
        return settings.Get(key, fallback);
    }

    Wobble ReadWobble(const std::string& key) {
        const auto [hertz, depth] = Pair(key);
        return {hertz, depth};
    }

    /// A layer of a loop that has no length of its own sounds all the way round.
    bool IsSustained() { return loopSeconds > 0 && !settings["length"]; }

    Samples PlayInstrument() {
        const double step = settings.Get("step", 0.08);
        const double length = settings.Get("length", kDefaultLengthSeconds);
        const int velocity = settings.Get("velocity", Note().velocity);
        std::vector<Note> notes;
        // Blanks part the steps, '+' joins the notes of a chord and a lone '-' is a rest: "C4+E4 -
        // G4" strikes C4 and E4 at 0 and G4 at 0.16 seconds with the default step.
        std::istringstream chords(settings.Get<std::string>("notes", "C4"));
        double start = 0;
        for (std::string chord; chords >> chord; start += step) {
            std::istringstream names(chord == "-" ? "" : chord);
            for (std::string name; std::getline(names, name, '+');)
                notes.push_back({start, length, KeyOf(name), velocity});
        }

        Signal stereo = Instrument(settings["instrument"].Scalar()).Play(notes);
        stereo.TrimTail();
        // Layers are mixed in one channel, so the right side is added onto the left.
        Signal mono{{stereo.channels[0]}};
        mono.Add({{stereo.channels[1]}});
        span = {mono.Length(), mono.Length()};
        return mono.channels[0];
    }

    Samples Synthesise() {
        span.period = SampleCount(IsSustained() ? loopSeconds : settings.Get("length", kDefaultLengthSeconds));
        // A sustained layer runs past the loop's end to give CrossFadeEnds something to blend. A
        // loop of 4 seconds gets 4.2; one of 0.1 gets 0.2, as the cap keeps the faded head and
        // tail from overlapping.
        span.length = span.period + (IsSustained() ? std::min(SampleCount(kLoopOverlapSeconds), span.period) : 0);
        if (span.period == 0) throw std::runtime_error("'length' must be above 0");

        if (settings["tone"]) return Oscillate(ReadTone(), span);
        if (settings["noise"])
            return Noise(Choose<NoiseColor>(settings["noise"], {"white", "pink", "brown"}), span, random);
        if (const Curve density = ReadCurve(settings["crackle"])) return Crackle(density, span, random);
        throw std::runtime_error("a layer needs one of 'tone', 'noise', 'crackle' and 'instrument'");
    }

    Tone ReadTone() {
        const auto [overtone, clang] = Pair("fm");
        Tone tone{Choose<Wave>(settings["tone"], {"sine", "triangle", "saw", "square"}),
                  ReadFrequencies(settings["pitch"]), ReadWobble("vibrato"), overtone, clang};
        if (!tone.pitch) throw std::runtime_error("a tone needs a 'pitch'");
        return tone;
    }

    void Colour(Samples& samples) {
        // A band gets a higher default q, which makes it narrower than the gentle slopes of the
        // other filters.
        const Sweep sweep{ReadFrequencies(settings["low"]), ReadFrequencies(settings["high"]),
                          ReadFrequencies(settings["band"]), settings.Get("q", settings["band"] ? 2.f : 0.7f)};
        ApplySweep(samples, sweep, span);
        ApplyTremolo(samples, ReadWobble("tremolo"));
        if (const Curve envelope = ReadCurve(settings["envelope"])) {
            for (size_t i = 0; i < samples.size(); ++i) samples[i] *= envelope.At(span.Progress(i));
        }
    }

    void Shape(Samples& samples) {
        if (IsSustained()) return CrossFadeEnds(samples);
        // The extra sample avoids a division by zero when 'attack' is 0.
        const auto attack = static_cast<float>(SampleCount(settings.Get("attack", kDefaultAttackSeconds)) + 1);
        const auto release = static_cast<float>(SampleCount(kReleaseSeconds));
        const bool diesAway = !settings["envelope"];
        const auto length = static_cast<float>(samples.size());
        for (size_t i = 0; i < samples.size(); ++i) {
            const auto now = static_cast<float>(i);
            samples[i] *= std::min({now / attack, (length - now) / release, 1.f});
            // Without an envelope the sound dies away by itself: halfway from the attack to the
            // end it is down to 0.5^2.5, about 0.18. Being past the attack also ensures that the
            // divisor is above zero.
            if (diesAway && now > attack) samples[i] *= std::pow((length - now) / (length - attack), 2.5f);
        }
    }

    void CrossFadeEnds(Samples& samples) {
        // The two ends of a tone are in phase and add up by amplitude; those of noise add up by power.
        const float exponent = settings["tone"] ? 1 : 0.5f;
        const size_t overlap = span.length - span.period;
        // The head fades in while the tail beyond the period fades out. Halfway, a tone has 0.5 on
        // both sides, which add up to 1; noise has 0.71 on both, whose squares add up to 1.
        for (size_t i = 0; i < overlap; ++i) {
            const float along = static_cast<float>(i) / static_cast<float>(overlap);
            samples[i] *= std::pow(along, exponent);
            samples[span.period + i] *= std::pow(1 - along, exponent);
        }
    }

    Settings settings;
    // Zero for an effect that plays once.
    double loopSeconds;
    std::minstd_rand& random;
    // Set by PlayInstrument or Synthesise, and not meaningful before one of them has run.
    Span span{};
};

}  // namespace

Signal RenderEffect(const YAML::Node& recipe, const Studio& studio) {
    YAML::Node longForm;
    // A bare list is short for a map that has nothing but layers.
    if (recipe.IsSequence()) longForm["layers"] = recipe;
    Settings settings(recipe.IsSequence() ? longForm : recipe);
    const double loopSeconds = settings.Get("loop", 0.0);
    const float room = settings.Get("room", kDefaultRoomSize);
    const float decibels = settings.Get("db", 0.f);
    const YAML::Node layers = settings["layers"];
    settings.RefuseUnasked();
    if (!layers || layers.size() == 0) throw std::runtime_error("an effect needs layers");

    Signal mix{{Samples()}};
    // Default seeding makes a recipe sound the same on each run. The layers draw from it in turn,
    // so two noise layers differ, and reordering them changes the result.
    std::minstd_rand random;
    for (const YAML::Node& layer : layers) Layer(layer, loopSeconds, random).MixInto(mix);
    ApplySweep(mix.channels[0], kWarmth, {mix.Length(), mix.Length()});
    // Added before the fold, so the reverberation past the loop's end is still there to be carried
    // round to its start.
    studio.AddRoom(mix, room);

    if (loopSeconds > 0) {
        mix.FoldIntoLoop(SampleCount(loopSeconds));
        MatchLoudness(mix, AverageLoudness, kLoopLufs + decibels);
    } else {
        mix.TrimTail();
        MatchLoudness(mix, PeakLoudness, kOneShotLufs + decibels);
    }
    return mix;
}

}  // namespace bake
