/*
 * Runs command line programs as child processes and trades sound with sox through raw float files.
 * A signal is written out interleaved, converted by a chain of effects and read back into separate
 * channels. The log, input and output files have fixed names in the scratch folder, so each run
 * overwrites the last, and two calls on one Studio, or two Studios on one output folder, must not
 * overlap.
 */
#include "bake/audio/studio.h"

#include <cstring>
#include <iterator>
#include <sstream>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/driver/files.h"

namespace bake {
namespace {

/// Compression overshoots, so this leaves room below full scale.
constexpr float kCeiling = 0.8f;
/// sox clips between effects, so signals pass through it well below full scale.
constexpr float kSoxHeadroom = 0.2f;
constexpr double kRoomTailSeconds = 4;

using Arguments = std::vector<std::string>;

Arguments operator+(Arguments left, const Arguments& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// Splits at white space, so a path that may hold spaces is added as an argument of its own
// instead.
Arguments Words(std::string_view text) {
    std::istringstream words{std::string(text)};
    return {std::istream_iterator<std::string>(words), {}};
}

Arguments RawFile(const std::string& file, size_t channels) {
    return Words(fmt::format("-t f32 -r {} -c {}", kSampleRate, channels)) + Arguments{file};
}

}  // namespace

// The parameter hides the member and has been moved from by the time scratch is set, hence
// this->out. It also needs out to be declared before scratch.
Studio::Studio(fs::path out) : out(std::move(out)), scratch(this->out / "studio") {
    fs::create_directories(scratch);
}

Studio::~Studio() {
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}

std::string Studio::Run(Arguments command) const {
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    const std::string log = ScratchFile("log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Comes after the redirection of standard output, so that errors land in the same log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    // No shell is involved, so quotes and spaces in an argument arrive as they are. The call
    // returns its error number instead of setting errno.
    const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));

    int status = 0;
    // Any status but 0 is a failure, which covers both a non-zero exit code and death by a signal.
    if (waitpid(process, &status, 0) != process || status != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", command[0], ReadFile(log)));
    }
    return ReadFile(log);
}

Signal Studio::Read(const std::string& file, size_t channels, std::string_view effects) const {
    return Convert({file}, channels, effects);
}

void Studio::AddRoom(Signal& signal, float size) const {
    if (size <= 0) return;
    // The old level is not restored, so callers set the loudness afterwards. The signal must not
    // be silent, as its peak is the divisor.
    signal.Amplify(kSoxHeadroom / signal.Peak());
    // The padding gives the reverberation time to ring out. A size of 0.45 gives a reverberance of
    // 47, a room scale of 61.5 and a wet gain of -4.4 dB.
    const std::string reverb = fmt::format("pad 0 {} reverb {} 60 {} {} 12 {}", kRoomTailSeconds, 20 + 60 * size,
                                           30 + 70 * size, signal.channels.size() > 1 ? 100 : 0, -8 + 8 * size);
    signal = Convert(WriteRaw(signal), signal.channels.size(), reverb);
}

void Studio::Publish(Signal signal, const std::string& clipPath) const {
    signal.Limit(kCeiling);
    const fs::path file = out / "audio" / (clipPath + ".ogg");
    fs::create_directories(file.parent_path());
    Run(Words("sox -R") + WriteRaw(signal) + Words("-C 2") + Arguments{file});
}

Arguments Studio::WriteRaw(const Signal& signal) const {
    Samples interleaved;
    interleaved.reserve(signal.Length() * signal.channels.size());
    for (size_t i = 0; i < signal.Length(); ++i) {
        for (const Samples& channel : signal.channels) interleaved.push_back(channel[i]);
    }
    const std::string file = ScratchFile("in");
    WriteFile(file, {reinterpret_cast<const char*>(interleaved.data()), interleaved.size() * sizeof(float)});
    return RawFile(file, signal.channels.size());
}

Signal Studio::Convert(const Arguments& input, size_t channels, std::string_view effects) const {
    const std::string file = ScratchFile("out");
    Run(Words("sox -R") + input + RawFile(file, channels) + Words(effects));

    const std::string bytes = ReadFile(file);
    Signal signal{std::vector<Samples>(channels)};
    signal.Resize(bytes.size() / sizeof(float) / channels);
    // In stereo, value 5 of the file is frame 2 of channel 1.
    for (size_t i = 0; i < signal.Length() * channels; ++i) {
        std::memcpy(&signal.channels[i % channels][i / channels], &bytes[i * sizeof(float)], sizeof(float));
    }
    return signal;
}

}  // namespace bake
