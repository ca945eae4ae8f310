#pragma once

#include <array>

#include "engine/engine.h"

namespace engine {
class Renderer;
}

/// The badges of the tap game's score multiplier. A new one flies from its bonus to the corner, where it takes the
/// place of the old; there it pulses, and blinks when its time is nearly up.
class MultiplierIcons : public engine::Component {
public:
    static void Describe(engine::Schema<MultiplierIcons>& schema);

    /// `isRenewal` when the multiplier was at its highest already.
    void Award(int multiplier, bool isRenewal, Vec3 position);
    void HideAll();
    void Animate(int multiplier, float secondsLeft);

private:
    enum Badge { kTimes2, kTimes4, kTimes8, kTimes8Extra, kBadgeCount };

    static int BadgeOf(int multiplier);
    engine::Routine MultiplicadorAnimation(int badge);

    std::array<Ref<engine::Renderer>, kBadgeCount> icons;
    std::array<bool, kBadgeCount> isGetting{};  // still on its way to the corner
    float multiplicadorSizeIncr = 0.1f;         // scale a second
    float multiplicadorSizeScaling = 0.1f;
    float fadeOutTime = 3;   // seconds
    float fadeoutSpeed = 1;  // radians a second
    bool wasFadingOut = false;
};
