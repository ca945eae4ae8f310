#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/io/device_event.h"
#include "engine/io/display.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

/// There is no display, or it cannot do OpenGL ES 2. The text is one sentence for the player.
struct NoDisplay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A resizable window with a current OpenGL ES 2 context, and the devices whose events arrive through it.
class Window : public engine::Display {
public:
    /// An offscreen window needs no display; it is for screenshots.
    enum class Kind { OnScreen, Offscreen };

    Window(const char* title, engine::Resolution size, Kind kind = Kind::OnScreen);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    engine::Resolution Size() const override { return size; }
    bool IsFullscreen() const override;
    void SetResolution(engine::Resolution wanted, bool fullscreen) override;

    /// The next thing that the player did, if any. Also follows the window's size.
    std::optional<engine::DeviceEvent> NextEvent();
    /// Lets an input method compose text, or keeps it from swallowing the keys of play.
    void SetTextInput(bool enabled);
    /// Shows the frame, and waits as long as the target frame rate asks.
    void Present();

private:
    static constexpr int kMaxFingers = 10;

    std::optional<engine::DeviceEvent> Translate(const SDL_Event& event);
    std::optional<engine::DeviceEvent> TranslateFinger(const SDL_Event& event);
    std::optional<engine::DeviceEvent> TranslateWindowEvent(const SDL_Event& event);
    engine::Vec2 PointerPixels(int x, int y) const;
    void MeasureSize();
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    engine::Resolution size;
    /// SDL's finger identifiers are arbitrary; the game wants the lowest free number.
    std::array<std::optional<std::int64_t>, kMaxFingers> fingers;
    double nextFrameAt = 0;  // seconds
};

}  // namespace platform
