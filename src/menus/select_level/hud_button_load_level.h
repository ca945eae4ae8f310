#pragma once

#include <string>
#include <string_view>

#include "hud/elements/hud_button_with_text.h"
#include "menus/buttons/curtain_wait.h"

class JX_HudButtonLoadLevelAnimations;

/// A level on a world map: locked, open, or cleared as a challenge. It also holds the ceremonies for a challenge that
/// has just been cleared and for the unlocking of the last one, during which the player can do nothing.
///
/// Its optional children are the sprite "AnimatedSelectLevelButton" and "Button_MagentaDark", the blot on a challenge
/// that is still to do.
class JX_HudButtonLoadLevel : public JX_HudButtonWithText {
public:
    static void Describe(engine::Schema<JX_HudButtonLoadLevel>& schema);

    void Initialize() override;
    void OnAddedToHudManager() override;
    void OnRemovedFromHudManager() override;
    void OnUpdate() override;
    void ApplyHudElementEffects() override;
    void SetInitialMeshAndDimensions() override { SetMesh(normalMeshNormalMode); }
    void SetTouched(bool touched) override;
    void SetSelected(bool selected) override;

    std::string levelName;
    int levelNumber = 0;

private:
    enum class Ceremony { None, AwaitingClear, Clearing, AwaitingLastWorld, AwaitingUnlock };

    void SetLevelState();
    void ShowLocked();
    void ShowOpen(std::string_view animation, bool blotted);
    void ShowBlot(bool shown);
    void Animate(std::string_view animation, bool randomize = true);
    void AnimateHeld(bool held);
    bool IsClearedChallenge() const;

    void BeginCeremony(Ceremony kind);
    void UpdateCeremony();
    bool HasWaited(float seconds);
    void StartClearAnimation();
    void EndClearAnimation();
    void TurnToLastWorld();
    void Unlock();

    bool AnimatedButtonMap = false;
    HudMesh normalMeshNormalMode, touchedMeshNormalMode, unclearedMesh;
    bool changeTextColorWhenPressed = false;
    float timeBeforeClearAnimation = 0.6f;  // seconds
    float timeToWaitBetweenAnimationsChangeWorld5 = 3;

    Ref<JX_HudButtonLoadLevelAnimations> mAnimatedButton;
    Ref<Object> mMagentaDark;
    float initialZOrder = 0;
    Ceremony ceremony = Ceremony::None;
    float ceremonyTime = 0;
    CurtainWait curtain;
};
