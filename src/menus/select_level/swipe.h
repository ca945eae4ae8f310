#pragma once

#include <cmath>

/// Follows a finger across the screen, in screen widths, with leftward travel counted as positive. A flick is measured
/// from where the finger last slowed down, so that a pause before it does not blunt it.
class Swipe {
public:
    void Begin(float x, float now) {
        relativeCenter = centerToCalculateDisplacement = x;
        initDisplacementTime = now;
        lastDisplacementSpeed = lastDifferenceFromCenter = 0;
    }

    /// A step shorter than `stillDistance` that gains no speed starts the flick anew.
    void Follow(float x, float now, float stillDistance) {
        const float difference = relativeCenter - x;
        const float speed = FlickSpeed(x, now);
        if (std::abs(speed) <= std::abs(lastDisplacementSpeed) &&
            std::abs(difference - lastDifferenceFromCenter) < stillDistance) {
            initDisplacementTime = now;
            centerToCalculateDisplacement = x;
        }
        lastDisplacementSpeed = speed;
        lastDifferenceFromCenter = difference;
    }

    /// The travel since the press.
    float Drag() const { return lastDifferenceFromCenter; }
    float FlickDistance(float x) const { return centerToCalculateDisplacement - x; }
    float FlickSpeed(float x, float now) const {
        return now > initDisplacementTime ? FlickDistance(x) / (now - initDisplacementTime) : FlickDistance(x);
    }

private:
    float relativeCenter = 0;
    float centerToCalculateDisplacement = 0;
    float initDisplacementTime = 0;
    float lastDifferenceFromCenter = 0;
    float lastDisplacementSpeed = 0;
};
