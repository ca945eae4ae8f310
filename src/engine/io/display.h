#pragma once

#include <vector>

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;

    bool operator==(const Resolution&) const = default;
};

/// A screen takes one of the first four; a device can also lie flat.
enum class Orientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown, FaceUp, FaceDown };

/// The screen, or on a desktop the window.
class Display {
public:
    virtual ~Display() = default;

    /// In pixels, at least 1 × 1. A window's size can change between any two frames.
    virtual Resolution Size() const = 0;
    virtual float Dpi() const { return 96; }
    /// How the player holds the device.
    virtual Orientation DeviceOrientation() const { return Orientation::LandscapeLeft; }
    /// Never empty.
    virtual std::vector<Resolution> Resolutions() const { return {Size()}; }
    virtual bool IsFullscreen() const { return false; }
    virtual void SetResolution(Resolution /*size*/, bool /*fullscreen*/) {}

    // Wishes that a platform follows as far as they make sense on it.
    Orientation orientation = Orientation::LandscapeLeft;
    bool autoRotates = false;
    bool neverSleeps = false;
    bool showsPointer = true;
    int targetFrameRate = 60;
    int qualityLevel = 0;
};

Display& GetDisplay();

}  // namespace engine
