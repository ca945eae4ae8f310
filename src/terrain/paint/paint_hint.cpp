/*
 * Slows the base paint's shrinking by a tunable factor and works out how much further each dab
 * shrinks past its own size.
 */
#include "terrain/paint/paint_hint.h"

#include "terrain/paint/brush_manager.h"

void JX_PaintHint::Describe(engine::Schema<JX_PaintHint>& schema) {
    schema.Field("hintDecreaseFactor", &JX_PaintHint::hintDecreaseFactor)
        .Field("extraWaitSize", &JX_PaintHint::extraWaitSize);
}

float JX_PaintHint::GetDecreaseSpeed() const {
    return JX_Paint::GetDecreaseSpeed() * hintDecreaseFactor;
}

Vec2 JX_PaintHint::GetExtraShrink() const {
    // A brush 8 wide with a factor of 0.5 gives 8 * 0.5 * 0.5 = 2.
    return JX_BrushManager::Instance->GetBrushSize() * 0.5f * extraWaitSize;
}
