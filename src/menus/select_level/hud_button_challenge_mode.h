#pragma once

#include "framework/long_frame_filter.h"
#include "hud/elements/hud_button.h"

namespace engine {
class Renderer;
}
class JX_HudBackgroundTexture;
class JX_HudButtonChallengeAnimations;

/// Switches the level selection between the normal and the challenge mode, and draws the Void's veil over it. The
/// first time that a profile meets it, it switches itself on while the player watches.
class JX_HudButtonChallengeMode : public JX_HudButton {
public:
    static inline Ref<JX_HudButtonChallengeMode> Instance;

    static void Describe(engine::Schema<JX_HudButtonChallengeMode>& schema);

    void OnCreate() override { Instance = this; }
    void Reset() override;
    void OnAddedToHudManager() override {}
    void OnRemovedFromHudManager() override;
    void SetSelected(bool selected) override;
    void ApplyHudElementEffects() override;
    void OnUpdate() override;

    /// How far the veil has faded in.
    float GetCurrentChallengeModeAlpha() const;

private:
    static constexpr float kLongFrameSeconds = 0.1f;

    void SwitchMode(bool challenge);
    void UpdateChallengeModeActivation();
    void ForceChallengeModeActivation();

    Ref<JX_HudBackgroundTexture> challengeBackground;
    Ref<JX_HudButtonChallengeAnimations> mChallengeAnimations;
    Ref<engine::Renderer> mMagentaDark;      // covers the face while the mode is off
    float timeToSkipBeforeAutoActivate = 2;  // seconds

    bool autoChangeToChallengeMode = false;
    float currentTimeToSkip = 0;
    LongFrameFilter frames;
};
