/*
 * Opens an SDL window with an OpenGL ES 2 context, turns SDL's events into the engine's and paces
 * the frames. The constructor either completes or cleans up and throws NoDisplay. NextEvent drains
 * SDL's queue through the Translate methods, which drop what the engine has no use for. Pointer
 * and finger positions are given in drawable pixels from the bottom left, so they depend on the
 * size that MeasureSize last stored.
 */
#include "platform/window.h"

#include <chrono>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>
#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {
namespace {

using engine::DeviceEvent;
using engine::Key;

/// By position, so that W, A, S and D lie together on every layout.
std::optional<Key> KeyAt(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_W: return Key::W;
        default: return std::nullopt;
    }
}

std::optional<DeviceEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    const auto key = KeyAt(event.keysym.scancode);
    // Holding a key down sends repeats, which are dropped except for Backspace, where they go on
    // deleting text.
    if (!key || (event.repeat && key != Key::Backspace)) return std::nullopt;
    return DeviceEvent{.kind = event.state == SDL_PRESSED ? DeviceEvent::Kind::KeyDown : DeviceEvent::Kind::KeyUp,
                       .key = *key};
}

// Having no sensor is no error; there are then simply no Tilt events. The handle is not kept,
// since shutting down the sensor subsystem closes it.
void OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int sensor = 0; sensor < SDL_NumSensors(); ++sensor) {
        if (SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_ACCEL && SDL_SensorOpen(sensor)) return;
    }
}

/// SDL falls back to these drivers when there is no display, and the game would then run unseen.
bool IsBlindFallback() {
    // Needs video to be running, as SDL names no driver before that. A driver that was asked for
    // through the hint is no fallback, which is what lets an offscreen window pass.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// The graphics driver keeps what it allocates in starting up, and is unloaded before the leak checker could be told
/// to overlook it by name.
struct DriverStartUp {
#ifdef __SANITIZE_ADDRESS__
    __lsan::ScopedDisabler overlookLeaks;
#endif
};

/// The driver also keeps what it allocates later, in its own variables. Unloaded, those are no longer searched for
/// pointers, and everything that they held would be reported as lost, so under the leak checker every library that
/// the context brought in stays loaded.
void KeepDriverLoaded() {
#ifdef __SANITIZE_ADDRESS__
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            // RTLD_NOLOAD loads nothing new but adds a reference to a library already there, and
            // this one is never given back. The main program comes with an empty name and is
            // skipped.
            if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD);
            return 0;
        },
        nullptr);
#endif
}

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Window::Window(const char* title, engine::Resolution wanted, Kind kind) {
    // Lives until the constructor ends, so that it covers the driver's whole start-up.
    [[maybe_unused]] const DriverStartUp startUp{};
    const auto fail = [&](const char* problem) {
        // The message is put together before Close, whose SDL calls could replace the error text.
        // Close is called by hand because a constructor that throws does not run the destructor.
        const NoDisplay fault(fmt::format("{} ({}).", problem, SDL_GetError()));
        Close();
        throw fault;
    };

    if (kind == Kind::Offscreen) {
        // Hints about the driver and signals are read when SDL starts, so they come before the
        // init call. The override priority wins over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Without this a touch would also arrive as a mouse event, and so count as both a finger and
    // the pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front is delivered as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display to open a window on");
    if (IsBlindFallback()) {
        SDL_SetError("neither X11 nor Wayland answers");
        fail("There is no display to open a window on");
    }

    // SDL applies these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.width, wanted.height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) fail("The display cannot draw with OpenGL ES 2");
    KeepDriverLoaded();

    // Asks for swaps in step with the display. A refusal is ignored, and Present still holds the
    // frame rate if a target is set.
    SDL_GL_SetSwapInterval(1);
    // SDL may turn text input on by itself when video starts.
    SDL_StopTextInput();
    OpenAccelerometer();
    MeasureSize();
}

Window::~Window() {
    Close();
}

// Also runs after a partly failed construction, so either pointer may be null. The context goes
// before the window it draws to.
void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_SENSOR);
}

bool Window::IsFullscreen() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetResolution(engine::Resolution wanted, bool fullscreen) {
    // Desktop fullscreen keeps the display's own mode, so the wanted size counts only in a window.
    if (fullscreen != IsFullscreen()) SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullscreen && wanted != size) SDL_SetWindowSize(window, wanted.width, wanted.height);
    // Brings the size up to date at once, without waiting for the event.
    MeasureSize();
}

// Goes on past events that translate to nothing, so an empty result means that the queue is empty.
// Resizes are also noticed here, so it needs calling regularly.
std::optional<DeviceEvent> Window::NextEvent() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = Translate(event)) return translated;
    }
    return std::nullopt;
}

void Window::SetTextInput(bool enabled) {
    if (enabled == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    enabled ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
    if (targetFrameRate <= 0) return;
    // A little under the frame, so that a display's own refresh sets the pace wherever there is one.
    constexpr double kHaste = 0.99;
    const double now = Seconds();
    // At a target of 60 the step is 0.99 / 60 s, or 16.5 ms. A frame that comes late moves the
    // schedule up to now, so there is no sleep and no burst of short frames to catch up.
    nextFrameAt = std::max(nextFrameAt + kHaste / targetFrameRate, now);
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt - now));
}

std::optional<DeviceEvent> Window::Translate(const SDL_Event& event) {
    using enum DeviceEvent::Kind;
    switch (event.type) {
        case SDL_QUIT: return DeviceEvent{.kind = Close};
        case SDL_WINDOWEVENT: return TranslateWindowEvent(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return DeviceEvent{.kind = Text, .text = event.text.text};
        case SDL_MOUSEMOTION:
            return DeviceEvent{.kind = PointerMove, .position = PointerPixels(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return DeviceEvent{.kind = event.button.state == SDL_PRESSED ? KeyDown : KeyUp,
                               .key = Key::Pointer,
                               .position = PointerPixels(event.button.x, event.button.y)};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TranslateFinger(event);
        case SDL_SENSORUPDATE:
            // The sensor feels the push that holds the device up; the game wants the pull of gravity.
            return DeviceEvent{.kind = Tilt,
                               .tilt = engine::Vec3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) /
                                       -SDL_STANDARD_GRAVITY};
        default: return std::nullopt;
    }
}

std::optional<DeviceEvent> Window::TranslateFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Touchpads report fingers too, but not as places on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    // SDL's finger ids are arbitrary, so the engine gets the index of a slot, which stays the same
    // until the finger lifts. A new finger takes the first free slot. With none free it is
    // ignored, and so are its later moves, as they find no slot.
    auto slot = std::ranges::find(fingers, std::optional(finger.fingerId));
    if (slot == fingers.end() && event.type == SDL_FINGERDOWN)
        slot = std::find(fingers.begin(), fingers.end(), std::nullopt);
    if (slot == fingers.end()) return std::nullopt;

    const bool lifted = event.type == SDL_FINGERUP;
    *slot = lifted ? std::nullopt : std::optional(finger.fingerId);
    // SDL gives fractions of the window from the top. In a window of 800 by 600, (0.25, 0.25)
    // becomes (200, 450).
    return DeviceEvent{.kind = lifted ? DeviceEvent::Kind::FingerUp : DeviceEvent::Kind::Finger,
                       .fingerId = static_cast<int>(slot - fingers.begin()),
                       .position = engine::Vec2(finger.x, 1 - finger.y) * engine::Vec2(size.width, size.height)};
}

std::optional<DeviceEvent> Window::TranslateWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return DeviceEvent{.kind = DeviceEvent::Kind::FocusGained};
        case SDL_WINDOWEVENT_FOCUS_LOST: return DeviceEvent{.kind = DeviceEvent::Kind::FocusLost};
        case SDL_WINDOWEVENT_SIZE_CHANGED: MeasureSize(); break;
        default: break;
    }
    return std::nullopt;
}

engine::Vec2 Window::PointerPixels(int x, int y) const {
    // On a dense display the pointer moves in points, each of several pixels.
    glm::ivec2 points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    // With 800 by 600 points on 1600 by 1200 pixels, a y of 599 gives 0 and a y of 0 gives 1198.
    // The lower bound of 1 avoids dividing by zero.
    return engine::Vec2(x, points.y - 1 - y) * engine::Vec2(size.width, size.height) /
           engine::Vec2(glm::max(points, 1));
}

void Window::MeasureSize() {
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    // Never below 1 by 1, so that the size can be divided by.
    size = {std::max(size.width, 1), std::max(size.height, 1)};
}

}  // namespace platform
