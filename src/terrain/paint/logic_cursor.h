#pragma once

#include "framework/logic/logic.h"

class JX_GraphicsSprite;

/// Animates the quill that follows the pointer: it dips to paint, rubs to erase, and droops when the ink runs out.
class JX_LogicCursor : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicCursor>& schema);

    void Initialize() override;
    void Reset() override;
    void Pause() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    /// Leaves a speck behind a quill that moves at rest.
    void ShowParticleEffect();

private:
    bool ShouldBeVisible() const;
    bool IsNoPaintShown() const;
    LogicState UpdateVisibleState() const;
    void Play(std::string_view animation, bool reverse = false);

    float timeBetweenPaintParticles = 0.1f;  // seconds
    float particlePositionVariation = 3;

    Ref<JX_GraphicsSprite> sprite;
    Ref<Object> hudNoPaintingsLeft;
    float currentTimeBetweenPaintParticles = 0;
    bool showParticleEffect = false;
};
