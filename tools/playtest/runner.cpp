/*
 * Turns the lines of a script into actions and runs them in order on a Player. Run compiles all
 * lines before it performs the first, so a mistake in the last line is reported before anything is
 * played. Bad wording throws BadScript while compiling; what goes wrong in the game throws Failure
 * while running, and both get the line added. Arguments are parsed as an action is made, so an
 * action holds ready values.
 */
#include "playtest/runner.h"

#include <array>
#include <fstream>

#include "app/components.h"
#include "engine/io/files.h"
#include "playtest/start.h"

namespace playtest {
namespace {

using engine::Key;
using Kind = engine::DeviceEvent::Kind;

constexpr float kDefaultPatience = 20;  // seconds

Key ParseKey(const std::string& word) {
    static const std::map<std::string, Key> kKeys{
        {"left", Key::Left},   {"right", Key::Right},   {"up", Key::Up},         {"down", Key::Down},
        {"space", Key::Space}, {"escape", Key::Escape}, {"return", Key::Return}, {"ctrl", Key::Control},
        {"a", Key::A},         {"d", Key::D},           {"s", Key::S},           {"w", Key::W}};
    const auto key = kKeys.find(word);
    if (key == kKeys.end()) throw BadScript(fmt::format("\"{}\" is no key", word));
    return key->second;
}

void Print(const std::string& name) {
    // DescribeObject would describe a missing object without complaint, so its absence is made a
    // failure here.
    if (!FindNamed(name)) throw Failure(fmt::format("there is no \"{}\"", name));
    fmt::print("{:6.2f} s  {}\n", engine::RealTime(), DescribeObject(name));
}

}  // namespace

void Runner::Run(std::span<const Line> lines) {
    std::vector<Action> actions;
    for (const Line& line : lines) {
        try {
            actions.push_back(Compile(line));
        } catch (const BadScript& fault) {
            throw BadScript(fmt::format("{}: {}", line.Describe(), fault.what()));
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        try {
            actions[i]();
            // A stroke begun with "&" may outlast the last line, and is painted to its end here so
            // that its errors still count.
            if (i + 1 == lines.size()) player.FinishStroke();
            // Catches errors logged outside a frame too, such as while a screenshot is drawn.
            player.RequireNoErrors();
        } catch (const Failure& fault) {
            throw Failure(fmt::format("{}\n{}\n{}", lines[i].Describe(), fault.what(), DescribeGame()));
        }
    }
}

Runner::Action Runner::Compile(const Line& line) {
    const std::string& verb = line.words.front();
    // A view into the line, not a copy. Actions that capture it stay valid only as long as the
    // lines do, which holds in Run, where the actions are local.
    const Words words = Words(line.words).subspan(1);
    const auto is = [&](std::string_view name, std::size_t count) { return verb == name && words.size() == count; };

    if (is("profile", 1)) return CompileSave(line, words, {"00savegame.xml", "01savegame.xml"});
    if (is("meta", 1)) return CompileSave(line, words, {"0metaprofiledata.xml", "1metaprofiledata.xml"});
    if (verb == "start" && words.size() <= 2) return CompileStart(words);
    if (is("wait", 1)) return [this, seconds = ParseNumber(words[0])] { player.Wait(seconds); };
    // Pushes the key without letting a frame pass, so a script has to wait before the game can
    // respond; "press" includes that wait.
    if (is("down", 1)) return [this, key = ParseKey(words[0])] { player.SetKey(key, true); };
    if (is("up", 1)) return [this, key = ParseKey(words[0])] { player.SetKey(key, false); };
    if (is("press", 1)) return [this, key = ParseKey(words[0])] { player.Press(key); };
    if (is("tap", 1)) return [this, words] { player.Tap(words[0]); };
    if (is("drag", 2)) return [this, words] { player.Drag(words[0], words[1]); };
    if (verb == "stroke") return CompileStroke(words);
    if (verb == "finger") return CompileFinger(words);
    if (is("tilt", 3)) {
        return Send(
            {.kind = Kind::Tilt, .tilt = {ParseNumber(words[0]), ParseNumber(words[1]), ParseNumber(words[2])}});
    }
    // Cut from the raw text, not the split words, to keep the spacing: "type hi  there" sends what
    // follows its first five characters.
    if (verb == "type" && !words.empty()) return Send({.kind = Kind::Text, .text = line.text.substr(verb.size() + 1)});
    // With no time to wait, the condition has to hold at once.
    if (verb == "expect") return CompileWait(words, 0);
    // "until Zezo.x > 100 within 5" gives the first three words as the condition and 5 seconds as
    // the limit. This has to come before the plain "until", which would take "within 5" as part of
    // the condition.
    if (verb == "until" && words.size() > 2 && words[words.size() - 2] == "within") {
        return CompileWait(words.first(words.size() - 2), ParseNumber(words.back()));
    }
    if (verb == "until") return CompileWait(words, kDefaultPatience);
    if (is("monkey", 1)) return [this, seconds = ParseNumber(words[0])] { player.Monkey(seconds); };
    if (is("print", 1)) return [words] { Print(words[0]); };
    if (is("shot", 1)) return [this, path = line.PathOf(words[0])] { game.Screenshot(path); };
    if (is("quit", 0)) return [this] { player.CloseWindow(); };
    throw BadScript("no such line");
}

Runner::Action Runner::CompileSave(const Line& line, Words words, std::array<const char*, 2> copies) {
    std::ifstream file(line.PathOf(words[0]), std::ios::binary);
    if (!file) throw BadScript("cannot read the file");
    // The file is read while compiling, so an unreadable one stops the script before it starts;
    // the action only writes the contents, under both names.
    return [save = std::string(std::istreambuf_iterator<char>(file), {}), copies] {
        // Saves have to be in place before the first frame, so these lines belong ahead of
        // "start".
        if (engine::FrameCount() > 0) throw Failure("the game has already started");
        for (const char* copy : copies) {
            if (!engine::GetFiles().Write(copy, save)) throw Failure("cannot write to the folder for saves");
        }
    };
}

Runner::Action Runner::CompileStart(Words words) {
    Variant variant = Variant::Normal;
    if (words.size() == 2) {
        if (words[1] != "challenge" && words[1] != "after-tutorial") throw BadScript("no such level flag");
        variant = words[1] == "challenge" ? Variant::Challenge : Variant::AfterTutorial;
    }
    // A "start" without a scene takes the first one, and the level flag can be given only after a
    // scene.
    return [this, scene = words.empty() ? app::kFirstScene : words[0], variant] {
        if (engine::FrameCount() > 0) throw Failure("the game has already started");
        StartScene(player, scene, variant);
    };
}

Runner::Action Runner::CompileWait(Words words, float seconds) {
    // The subject is the first word without its axis: "Box.x" gives "Box", and a word without a
    // dot stays whole.
    return [this, condition = ParseCondition(words), seconds, subject = words[0].substr(0, words[0].rfind('.'))] {
        if (player.WaitUntil(condition, seconds)) return;
        // Zezo is left out because DescribeGame, which Run adds to each failure, already describes
        // it.
        const bool namesAnother = subject != "Zezo" && FindNamed(subject);
        throw Failure("that is not so" + (namesAnother ? ": " + DescribeObject(subject) : ""));
    };
}

Runner::Action Runner::CompileStroke(Words words) {
    // A closing "&" lets the script go on while the stroke is painted. "0 0 100 0 &" becomes two
    // points, (0, 0) and (100, 0), once the sign is taken off.
    const bool meanwhile = !words.empty() && words.back() == "&";
    if (meanwhile) words = words.first(words.size() - 1);
    if (words.empty() || words.size() % 2 != 0) throw BadScript("takes pairs of numbers");
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < words.size(); i += 2)
        points.emplace_back(ParseNumber(words[i]), ParseNumber(words[i + 1]));
    return [this, points, meanwhile] {
        player.BeginStroke(points);
        if (!meanwhile) player.FinishStroke();
    };
}

Runner::Action Runner::CompileFinger(Words words) {
    const bool lifts = words.size() == 2 && words[1] == "up";
    const bool presses = words.size() == 4 && (words[1] == "down" || words[1] == "move");
    if (!lifts && !presses) throw BadScript("takes N down X Y, N move X Y or N up");
    // "down" and "move" send the same kind of event, with the finger's number and place; "up"
    // carries a zero position.
    return Send({.kind = lifts ? Kind::FingerUp : Kind::Finger,
                 .fingerId = static_cast<int>(ParseNumber(words[0])),
                 .position = lifts ? Vec2() : Vec2(ParseNumber(words[2]), ParseNumber(words[3]))});
}

Runner::Action Runner::Send(const engine::DeviceEvent& event) {
    // The event is captured by copy, as the one passed in is a temporary, and no frame is stepped
    // here.
    return [this, event] { game.Push(event); };
}

}  // namespace playtest
