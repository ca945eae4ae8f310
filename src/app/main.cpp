/*
 * Starts the program, builds the platform services and the engine world, and runs the frame loop
 * until the world stops. Run owns all of these as locals and lends them to the world by pointer,
 * so they are declared before it and destroyed after it. Each frame queues window events, steps
 * the world, draws it and presents the picture. Failures derived from std::exception end in main
 * as a message and a failure exit code.
 */
#include <cstdio>
#include <filesystem>
#include <random>

#include <fmt/core.h>
#include <malloc.h>

#include "app/components.h"
#include "app/desktop_controls.h"
#include "engine/graphics/drawing/world_painter.h"
#include "engine/scene/world.h"
#include "platform/audio/mixer_audio_device.h"
#include "platform/desktop_system.h"
#include "platform/disk_files.h"
#include "platform/graphics/gl_device.h"
#include "platform/graphics/sdl_media_decoder.h"
#include "platform/window.h"

namespace {

constexpr engine::Resolution kWindowSize{1280, 720};
// 256 << 10 is 262,144 bytes. Allocations from this size up get their own mapping, which goes back
// to the system when freed.
constexpr int kOwnMappingBytes = 256 << 10;

/// An installed game has its data in share/; one that is still in its build folder uses the checkout's sources and
/// what that folder baked.
engine::DataFolders FindData() {
    // The paths below are appended directly, so this folder has to end in a separator.
    const std::string program = platform::ProgramFolder();
    const std::string installed = program + "../share/quillmoor";
    // Only the presence of the share folder is tested. If it exists but lacks the data, the
    // build-folder paths are not tried.
    if (std::filesystem::exists(installed)) return {.sources = {installed + "/data"}, .baked = {installed + "/baked"}};
    return {.sources = {program + "../../data"}, .baked = {program + "baked"}};
}

void Run() {
    platform::Window window("Quillmoor", kWindowSize);
    platform::GlDevice device;
    platform::SteadyClock clock;
    platform::DiskFiles files(platform::UserFolder("Quillmoor"));
    platform::DesktopSystem system;
    platform::SdlMediaDecoder media;
    // The audio device is owned here, and the world gets a plain pointer to it.
    const auto audio = platform::OpenAudioDevice(clock);
    engine::SeededRandom random(std::random_device{}());
    app::DesktopControls controls;

    const engine::Registry classes = app::MakeRegistry();
    engine::World world(classes, FindData(),
                        {.clock = &clock,
                         .random = &random,
                         .input = &controls,
                         .display = &window,
                         .files = &files,
                         .system = &system,
                         .audio = audio.get(),
                         .media = &media});
    engine::WorldPainter painter(device);

    // Names no world, so it has to come after the world's construction.
    engine::LoadScene(app::kFirstScene);
    while (world.IsRunning()) {
        while (auto event = window.NextEvent()) controls.Push(std::move(*event));
        // Comes after the event loop, so input queued this frame is there for the controls to read
        // during the step.
        world.Step();
        // Checked after each step, not only the first. The exception leaves Run and becomes the
        // error message in main.
        if (world.ScenesLoaded() == 0) throw std::runtime_error("The game's data is missing or damaged.");
        // Follows the step so that a text field opened or closed during it takes effect in the
        // same frame.
        window.SetTextInput(world.GetInput().Keyboard().isOpen);
        painter.Draw(world);
        window.Present();
    }
}

}  // namespace

int main() {
    // Left to itself, the allocator learns to keep the room of every decoded picture and of every level that has ended.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    // By the time the handler prints, unwinding has already destroyed Run's locals, including the
    // window.
    try {
        Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return EXIT_FAILURE;
    }
}
