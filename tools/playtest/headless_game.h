#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/desktop_controls.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/io/display.h"

namespace engine {
class World;
struct Image;
struct DrawStats;
}  // namespace engine

namespace playtest {

struct Options {
    unsigned seed = 1;
    int fps = 60;
    engine::Resolution size{1280, 720};
    /// Empty for a fresh temporary folder.
    std::string savesFolder;
    /// Empty for the repository's own.
    std::string dataFolder;
    /// Whether the scenes, templates and art of tests/fixtures can be found too.
    bool withFixtures = true;
    std::string systemLanguage = "English";
};

/// The real game on a virtual clock, with no window and no sound. It draws only when asked for a picture.
class HeadlessGame {
public:
    explicit HeadlessGame(Options options = {});
    ~HeadlessGame();

    /// Runs one frame.
    void Step();
    /// Hands each frame's step to a function that must call it: for measuring.
    void AroundEachStep(std::function<void(const std::function<void()>&)> wrapper) { aroundStep = std::move(wrapper); }
    void Push(engine::DeviceEvent event) { controls.Push(std::move(event)); }
    void Resize(engine::Resolution size);
    engine::DrawStats Draw();
    /// What the window would show.
    engine::Image Capture();
    void Screenshot(const std::string& path);

    engine::World& World() { return *world; }
    const Options& GetOptions() const { return options; }
    float FrameSeconds() const { return 1.0f / static_cast<float>(options.fps); }
    /// The length of the frames from now on.
    void SetFps(int fps) { options.fps = fps; }

    /// The errors logged since they were last taken.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    const std::vector<std::string>& OpenedAddresses() const;

private:
    struct Devices;

    Options options;
    std::vector<std::string> errors;
    engine::LogRedirect log;
    app::DesktopControls controls;
    std::function<void(const std::function<void()>&)> aroundStep;
    std::unique_ptr<Devices> devices;
    std::unique_ptr<engine::World> world;
};

}  // namespace playtest
