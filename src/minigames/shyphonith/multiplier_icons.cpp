/*
 * Flies score badges from the place of a bonus to a corner and keeps the one that has arrived
 * pulsing there. Award enables a badge and starts a routine that moves it a step each frame, and
 * on landing the routine settles which badges stay visible. Animate sets the scales and the
 * blinking. The two share isGetting, which tells badges in flight from those that have landed.
 */
#include "minigames/shyphonith/multiplier_icons.h"

#include <bit>

#include "engine/graphics/renderer.h"

namespace {

constexpr Vec3 kCorner{-200, 150, -7};
constexpr float kFlightSpeed = 400;  // units a second
constexpr float kNewScale = 0.2f;

}  // namespace

void MultiplierIcons::Describe(engine::Schema<MultiplierIcons>& schema) {
    using Self = MultiplierIcons;
    schema.Field("icons", &Self::icons)
        .Field("multiplicadorSizeIncr", &Self::multiplicadorSizeIncr)
        .Field("multiplicadorSizeScaling", &Self::multiplicadorSizeScaling)
        .Field("fadeOutTime", &Self::fadeOutTime)
        .Field("fadeoutSpeed", &Self::fadeoutSpeed)
        .Rule("needs its four icons",
              [](const Self& self) { return std::ranges::count(self.icons, Ref<engine::Renderer>()) == 0; });
}

// Needs a power of two from 2 up: 2 has one trailing zero and gives 0, 8 has three and gives 2. A
// multiplier of 1 would give -1, so Animate returns before asking.
int MultiplierIcons::BadgeOf(int multiplier) {
    return std::countr_zero(static_cast<unsigned>(multiplier)) - 1;
}

void MultiplierIcons::Award(int multiplier, bool isRenewal, Vec3 position) {
    const int badge = isRenewal && !isGetting[kTimes8] ? kTimes8Extra : BadgeOf(multiplier);
    icons[badge]->SetEnabled(true);
    icons[badge]->Owner().SetPosition({Vec2(position), kCorner.z});
    icons[badge]->Owner().SetLocalScale(Vec3(kNewScale));
    // One that is in flight already just starts again from here.
    if (!std::exchange(isGetting[badge], true)) StartRoutine(MultiplicadorAnimation(badge));
}

engine::Routine MultiplierIcons::MultiplicadorAnimation(int badge) {
    Object& icon = icons[badge]->Owner();
    while (icon.Position() != kCorner) {
        const Vec3 way = kCorner - icon.Position();
        const float step = kFlightSpeed * engine::DeltaTime();
        // The last step lands on kCorner itself, because the loop ends only on exact equality.
        icon.SetPosition(glm::length(way) > step ? icon.Position() + glm::normalize(way) * step : kCorner);
        co_await engine::NextFrame();
    }
    isGetting[badge] = false;
    // The extra badge, 3, is cut to 2, so on landing it vanishes and leaves the ordinary kTimes8
    // showing.
    const int stays = std::min<int>(badge, kTimes8);
    for (int other = 0; other <= badge; ++other) icons[other]->SetEnabled(other == stays);
}

void MultiplierIcons::HideAll() {
    StopAllRoutines();
    for (const auto icon : icons) icon->SetEnabled(false);
    // A stopped routine can't clear its own flag, and a flag left set would keep Award from
    // starting the next flight.
    isGetting = {};
    wasFadingOut = false;
}

void MultiplierIcons::Animate(int multiplier, float secondsLeft) {
    const float pulse = 1 + multiplicadorSizeScaling * std::sin(engine::GameTime() * static_cast<float>(multiplier));
    for (int badge = 0; badge < kBadgeCount; ++badge) {
        Object& icon = icons[badge]->Owner();
        const float grown = icon.LocalScale().x + multiplicadorSizeIncr * engine::DeltaTime();
        icon.SetLocalScale(Vec3(isGetting[badge] ? std::min(grown, pulse) : pulse));
    }

    // A badge that was blinking goes on until its successor arrives.
    wasFadingOut = secondsLeft < fadeOutTime ||
                   (wasFadingOut && (isGetting[kTimes4] || isGetting[kTimes8] || isGetting[kTimes8Extra]));
    if (!wasFadingOut || multiplier == 1) return;
    const int newest = BadgeOf(multiplier);
    // While the newest badge flies, its predecessor blinks in the corner: for 4 in flight, badge
    // 0.
    const int shown = newest > kTimes2 && isGetting[newest] ? newest - 1 : newest;
    icons[shown]->SetEnabled(std::sin(engine::GameTime() * fadeoutSpeed) >= 0);
}
