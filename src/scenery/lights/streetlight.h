/*
 * Makes a lamp's alpha wander at random within fixed limits, starting from whatever the renderer
 * currently holds. With changing off, the alpha is left as it is.
 */
#pragma once

#include "engine/graphics/renderer.h"
#include "framework/logic/logic.h"

/// A lamp's glow, which flickers but never goes out.
class JX_Streetlight : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_Streetlight>& schema) {
        schema.Extends<JX_Logic>().Field("changing", &JX_Streetlight::changing);
    }

    void Initialize() override {
        glow = GetComponent<engine::Renderer>();
        JX_Logic::Initialize();
    }

    LogicState UpdateState() override {
        if (changing) {
            // Builds on the last alpha, so the glow drifts instead of jumping. From 0.55 a step of
            // -0.2 gives 0.35, which is raised to 0.5.
            const float alpha = glow->GetColor().a + engine::RandomRange(-kFlicker, kFlicker);
            glow->SetAlpha(engine::Clamp(alpha, kDimmest, 1.0f));
        }
        return currentState;
    }

private:
    static constexpr float kFlicker = 0.2f;  // alpha per step
    static constexpr float kDimmest = 0.5f;

    bool changing = true;
    Ref<engine::Renderer> glow;
};
