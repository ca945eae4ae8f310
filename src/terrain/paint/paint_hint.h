#pragma once

#include "terrain/paint/paint.h"

/// The paint of a tutorial's trail: each dab shrinks slowly, past its own size, and then vanishes.
class JX_PaintHint : public JX_Paint {
public:
    static void Describe(engine::Schema<JX_PaintHint>& schema);

private:
    float GetDecreaseSpeed() const override;
    Vec2 GetExtraShrink() const override;
    void OnRecentVertexFinished(std::size_t quad) override { HideQuad(quad); }

    float hintDecreaseFactor = 0.3f;
    float extraWaitSize = 0.5f;  // of the brush's size
};
