/*
 * Adds a drifting blend texture, a breathing scale and a fit to the room to the plain sign.
 * Initialize records the words' scale and position, and all later scaling and placing starts from
 * those, so nothing builds up from frame to frame. SetText measures the new words and finds their
 * resting position; UpdateEffects then runs with each step of a fade and moves them off it just
 * enough to offset their growth.
 */
#include "scenery/signs/text_display_with_effects.h"

#include "engine/graphics/text_mesh.h"
#include "framework/camera/screen_manager.h"

namespace {

/// Kept between a sign's words and its room's edge, for their outline.
constexpr float kRoomMargin = 6;

/// Where a span of that half width comes to lie when it moves no further than it must to be within the bounds. A
/// span wider than the bounds is centred on them.
float MovedWithin(float middle, float halfWidth, float low, float high) {
    // Between 0 and 10, a half width of 6 gives the centre 5, while a half width of 2 moves a
    // middle of 1 to 2. Without this case the clamp below would get a lower limit above its upper
    // one, which is undefined.
    if (high - low < 2 * halfWidth) return (low + high) / 2;
    return std::clamp(middle, low + halfWidth, high - halfWidth);
}

}  // namespace

void JX_TextDisplayWithEffects::Describe(engine::Schema<JX_TextDisplayWithEffects>& schema) {
    using Self = JX_TextDisplayWithEffects;
    schema.Extends<JX_TextDisplay>()
        .Required("textMaterial", &Self::textMaterial)
        .Field("offsetDisplacementSpeedIdle", &Self::offsetDisplacementSpeedIdle)
        .Field("offsetDisplacementSpeedAppearing", &Self::offsetDisplacementSpeedAppearing)
        .Field("maxBlendingFactor", &Self::maxBlendingFactor)
        .Field("textDisplayZ", &Self::textDisplayZ)
        .Field("scaling", &Self::scaling)
        .Field("scalingSpeed", &Self::scalingSpeed)
        .Field("relativeScaling", &Self::relativeScaling);
}

void JX_TextDisplayWithEffects::Initialize() {
    JX_TextDisplay::Initialize();
    if (!textMesh) return;
    Object& words = textMesh->Owner();
    // The depth is set before the position is read, so that every later placement keeps it.
    words.SetZ(textDisplayZ);
    initialScale = words.LocalScale();
    restingPosition = initialPosition = words.LocalPosition();
}

void JX_TextDisplayWithEffects::Reset() {
    currentOffset = 0;
    breathing = {.scalingSpeed = scalingSpeed, .relativeScaling = relativeScaling};
    JX_TextDisplay::Reset();
}

const std::string& JX_TextDisplayWithEffects::SetText() {
    const std::string& written = JX_TextDisplay::SetText();
    // A mirrored sign has a negative scale, but its size must stay positive for the fit.
    meshDimensions = glm::abs(textMesh->LocalBounds().Size() * initialScale);
    KeepInsideRoom();
    // The base has already placed the words, but with the size and resting position of the
    // previous text, so they are placed again.
    UpdatePositionDueToAnchorScaling(breathing.currentScaling);
    return written;
}

void JX_TextDisplayWithEffects::KeepInsideRoom() {
    // Starting from the initial position keeps the shifts for successive texts from adding up.
    restingPosition = initialPosition;
    const auto rooms = JX_ScreenManager::Instance;
    const auto room = rooms ? rooms->CalculateScreenByPosition(Owner().Position(), true) : nullptr;
    if (!room) return;
    const JX_Quad& area = room->quad;
    // Half the size at full breath, plus the margin: words 100 wide that grow by 0.05 need 52.5 +
    // 6 = 58.5 on each side.
    const Vec2 half = meshDimensions * (1 + relativeScaling) / 2.0f + kRoomMargin;
    const Vec2 middle =
        Vec2(Owner().Position() + initialPosition) + Vec2(textMesh->LocalBounds().Center() * initialScale);
    const Vec2 moved(MovedWithin(middle.x, half.x, area.leftBound, area.rightBound),
                     MovedWithin(middle.y, half.y, area.bottomBound, area.topBound));
    restingPosition += Vec3(moved - middle, 0);
}

void JX_TextDisplayWithEffects::UpdateFontMaterial() {
    textMesh->SetSharedMaterial(textMaterial);
}

void JX_TextDisplayWithEffects::UpdateEffects() {
    engine::Material& material = *textMesh->OwnMaterial();
    material.SetAlpha(currentA);
    // The square makes the pattern lag behind the alpha: 0.5 gives 0.25, and 0.9 would give 0.81
    // but stops at a limit of 0.8.
    material.SetFloat("_BlendPercentage", std::min(maxBlendingFactor, currentA * currentA));
    material.SetTextureOffset("_AlphaBlendTex", {currentOffset, 0});
    const float speed = engine::Lerp(offsetDisplacementSpeedAppearing, offsetDisplacementSpeedIdle, currentA);
    // Only the fraction is kept, so 0.95 + 0.1 goes on from 0.05 and the offset stays small
    // however long the sign shows.
    currentOffset = glm::fract(currentOffset + speed * engine::DeltaTime());

    if (!scaling) return;
    textMesh->Owner().SetLocalScale(initialScale * breathing.Scale());
    breathing.Advance(engine::DeltaTime());
    UpdatePositionDueToAnchorScaling(breathing.currentScaling);
}

void JX_TextDisplayWithEffects::UpdatePositionDueToAnchorScaling(float percScaling) {
    // The extra size at this point of the breath: 200 wide, at 0.05 and half way, is 5 units.
    // Words anchored at their left edge would shift their centre by half of that, which the next
    // step takes back.
    const Vec2 growth = meshDimensions * relativeScaling * percScaling;
    textMesh->Owner().SetLocalPosition(restingPosition -
                                       Vec3(engine::AnchorToCenter(textMesh->GetAnchor(), growth), 0));
}
