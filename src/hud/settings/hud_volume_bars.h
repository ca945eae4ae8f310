#pragma once

#include "hud/elements/hud_sliding_bar.h"

/// Sets one of the volumes. While any such bar is held, the song, a brush stroke and a spoken line play together,
/// so that the player hears the balance.
class HudVolumeBar : public JX_HudSlidingBar {
public:
    void OnAddedToHudManager() override;
    void OnRemovedFromHudManager() override;
    void Reset() override;
    void ApplyHudElementEffects() override;

protected:
    virtual float Volume() const = 0;

private:
    void PlaySamples();
    void StopSamples();

    bool isPlayingSamples = false;
};

class JX_HudSlidingBarMusic : public HudVolumeBar {
public:
    static inline Ref<JX_HudSlidingBarMusic> Instance;

    void OnCreate() override { Instance = this; }

protected:
    float Volume() const override;
    void OnUpdateSlidingBarValue(float value) override;
};

class JX_HudSlidingBarSFX : public HudVolumeBar {
public:
    static inline Ref<JX_HudSlidingBarSFX> Instance;

    void OnCreate() override { Instance = this; }

protected:
    float Volume() const override;
    void OnUpdateSlidingBarValue(float value) override;
};

class JX_HudSlidingBarVoice : public HudVolumeBar {
public:
    static inline Ref<JX_HudSlidingBarVoice> Instance;

    void OnCreate() override { Instance = this; }

protected:
    float Volume() const override;
    void OnUpdateSlidingBarValue(float value) override;
};
