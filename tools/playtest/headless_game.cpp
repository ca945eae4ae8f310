#include "playtest/headless_game.h"

#include <cstdlib>
#include <filesystem>

#include "app/components.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/graphics/drawing/world_painter.h"
#include "engine/scene/world.h"
#include "platform/desktop_system.h"
#include "platform/disk_files.h"
#include "platform/graphics/gl_device.h"
#include "platform/graphics/sdl_media_decoder.h"
#include "platform/window.h"
#include "playtest/project_folders.h"

namespace playtest {
namespace {

struct VirtualClock : engine::Clock {
    double now = 0;
    double Now() const override { return now; }
};

struct VirtualDisplay : engine::Display {
    engine::Resolution size;
    engine::Resolution Size() const override { return size; }
};

/// Downloads for real, but only notes the addresses that it is asked to open.
struct BrowserlessSystem : platform::DesktopSystem {
    std::string language;
    std::vector<std::string> opened;

    std::string Language() const override { return language; }
    void OpenAddress(const std::string& address) override { opened.push_back(address); }
};

/// The given folder, or a temporary one that lasts as long as this does.
class SavesFolder {
public:
    explicit SavesFolder(const std::string& given) : path(given), isTemporary(given.empty()) {
        if (!isTemporary) return;
        // mkdtemp overwrites the six X's in place, so path then holds the name of the folder it
        // made.
        path = std::filesystem::temp_directory_path() / "quillmoor-XXXXXX";
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a folder for saves");
    }
    // A copy would remove the temporary folder in its destructor while the other object still used
    // it.
    SavesFolder(const SavesFolder&) = delete;
    SavesFolder& operator=(const SavesFolder&) = delete;
    ~SavesFolder() {
        // The overload with an error code reports a failure there instead of throwing, which a
        // destructor must not do.
        if (std::error_code ignored; isTemporary) std::filesystem::remove_all(path, ignored);
    }

    const std::string& Path() const { return path; }

private:
    std::string path;
    bool isTemporary;
};

// The order of the members matters: OpenGL calls need a context, so the window comes before the
// device, and the painter draws through the device. They are torn down in reverse.
struct Easel {
    platform::Window context{"playtest", {1, 1}, platform::Window::Kind::Offscreen};
    platform::GlDevice device{platform::GlDevice::Output::Offscreen};
    engine::WorldPainter painter{device};
};

// Built on first use and shared by all games in the process.
const engine::Registry& Classes() {
    static const engine::Registry registry = app::MakeRegistry();
    return registry;
}

}  // namespace

// Members are built in the order they are declared, so saves must stay above files, which takes
// its path, and clock above audio.
struct HeadlessGame::Devices {
    explicit Devices(const Options& options) : random(options.seed), saves(options.savesFolder) {
        display.size = options.size;
        system.language = options.systemLanguage;
    }

    VirtualClock clock;
    engine::SeededRandom random;
    VirtualDisplay display;
    SavesFolder saves;
    platform::DiskFiles files{saves.Path()};
    BrowserlessSystem system;
    engine::SilentAudioDevice audio{clock};
    platform::SdlMediaDecoder media;
    std::optional<Easel> easel;  // set up for the first picture
};

// The log is redirected before the devices and the world are built, so errors from their setup are
// kept for TakeErrors too. Other levels still go to the console.
HeadlessGame::HeadlessGame(Options givenOptions)
    : options(std::move(givenOptions)),
      log([this](engine::LogLevel level, std::string_view line) {
          if (level == engine::LogLevel::Error) {
              errors.emplace_back(line);
          } else {
              engine::LogToConsole(level, line);
          }
      }),
      devices(std::make_unique<Devices>(options)) {
    // Puts the real folder in place of an empty name, so GetOptions tells where the saves are.
    options.savesFolder = devices->saves.Path();
    const engine::Services services{.clock = &devices->clock,
                                    .random = &devices->random,
                                    .input = &controls,
                                    .display = &devices->display,
                                    .files = &devices->files,
                                    .system = &devices->system,
                                    .audio = &devices->audio,
                                    .media = &devices->media};
    world =
        std::make_unique<engine::World>(Classes(), ProjectFolders(options.dataFolder, options.withFixtures), services);
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::Step() {
    // Time moves before the world steps, so the first frame already sees one frame's length: 1/60
    // of a second at 60 fps. The length is worked out anew here, so SetFps takes effect with the
    // next step.
    devices->clock.now += FrameSeconds();
    const auto step = [this] { world->Step(); };
    aroundStep ? aroundStep(step) : step();
}

void HeadlessGame::Resize(engine::Resolution size) {
    options.size = devices->display.size = size;
}

engine::DrawStats HeadlessGame::Draw() {
    if (!devices->easel) devices->easel.emplace();
    return devices->easel->painter.Draw(*world);
}

engine::Image HeadlessGame::Capture() {
    // Besides painting the current state, this makes sure the easel exists before it is
    // dereferenced below.
    Draw();
    return devices->easel->device.Capture();
}

void HeadlessGame::Screenshot(const std::string& path) {
    platform::SavePng(Capture(), path);
}

const std::vector<std::string>& HeadlessGame::OpenedAddresses() const {
    return devices->system.opened;
}

}  // namespace playtest
