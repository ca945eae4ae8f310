/*
 * Starts animations by name and moves between frames on top of hooks that subclasses supply,
 * chiefly `Play` and `CurrentSprite`. The done flag drops when a clip starts and rises again when
 * the subclass calls `AnimationDone`, so callers can poll it.
 */
#include "framework/graphics/graphics_animation.h"

#include <algorithm>

#include "framework/messages.h"

void GraphicsAnimation::Describe(engine::Schema<GraphicsAnimation>& schema) {
    schema.Extends<JX_GraphicsComponent>()
        .Field("playAnimOnStart", &GraphicsAnimation::playAnimOnStart)
        .Field("defaultAnimation", &GraphicsAnimation::defaultAnimation)
        .On(msg::PreReset, &GraphicsAnimation::PreReset);
}

void GraphicsAnimation::Reset() {
    JX_GraphicsComponent::Reset();
    if (playAnimOnStart) SetAnimation(defaultAnimation);
}

void GraphicsAnimation::SetAnimation(std::string_view animation, bool isLookingRight, bool loopReverse) {
    animationDone = !Play(animation, loopReverse ? engine::PlayDirection::Reverse : engine::PlayDirection::Forward);
    // Mirroring comes after `Play`, since the clip just started may decide which sprite is
    // current; after a failure there may be none to mirror.
    if (!animationDone) CurrentSprite()->mirrored = !isLookingRight;
}

void GraphicsAnimation::SetNextAnimation() {
    if (!GetCurrentAnimation().empty()) SetAnimation(NextAnimation());
}

std::string_view GraphicsAnimation::GetCurrentAnimation() const {
    const auto sprite = CurrentSprite();
    return sprite ? sprite->ClipName() : std::string_view();
}

int GraphicsAnimation::GetCurrentFrame() const {
    const auto sprite = CurrentSprite();
    return sprite ? sprite->Frame() : 0;
}

int GraphicsAnimation::GetFrameCount() const {
    const auto sprite = CurrentSprite();
    return sprite ? sprite->FrameCount() : 0;
}

void GraphicsAnimation::SetFrame(int frame) {
    if (const auto sprite = CurrentSprite()) sprite->SetFrame(frame);
}

void GraphicsAnimation::SetRandomFrame() {
    if (const int count = GetFrameCount(); count > 0) {
        // With 8 frames a random value of 0.5 gives frame 4. A value of 1 would give 8, which the
        // clamp brings back to 7, the last frame.
        SetFrame(std::min(static_cast<int>(engine::RandomValue() * count), count - 1));
    }
}
