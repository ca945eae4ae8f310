#pragma once

#include <string_view>

#include "framework/logic/logic_zezo_trigger.h"

class HudControl;
class JX_GraphicsSprite;
class JX_LogicZezo;

/// Withholds one of the Zezo's abilities until it comes here, and teaches it while it stays: by marking the control on
/// the screen or, where the scheme has none, by miming the gesture.
class JX_LogicTutorialControls : public JX_LogicZezoTrigger {
public:
    static void Describe(engine::Schema<JX_LogicTutorialControls>& schema);

    void Initialize() override;
    void SaveState() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;
    void UpdateLogic() override;
    void OnUpdateActivated() override;
    void OnUpdateDisactivated() override;

    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    bool HasBeenActivated() const { return phase != Phase::NotInitialized; }
    bool HasBeenDisActivated() const { return phase == Phase::Disactivated; }

protected:
    virtual void Allow(JX_LogicZezo& zezo, bool allowed) const = 0;
    /// None where the scheme uses a gesture.
    virtual Ref<HudControl> Control() const = 0;
    virtual std::string_view Gesture() const = 0;
    /// How far below the control's middle its marker sits.
    virtual float MarkerDrop() const = 0;

    virtual void Withhold();
    virtual void Teach();

private:
    enum class Phase { NotInitialized, Active, Disactivated };

    void LateReset() { SetEnabled(defaultEnabled || wasTaughtBeforeCheckPoint); }
    void SetEnabled(bool enabled);
    void SetupTutorial();
    void EndTeaching();
    void UpdateMarker();
    void UpdateGesture();
    void SetCurrentSpriteAlpha(float alpha);
    void ShowLightSpark();
    Vec2 CalculateFocusPosition() const;

    bool defaultEnabled = true;
    float zPosition = -9.5f;
    float timeUntilShowFocusPoint = 0.5f;  // seconds
    float alphaTransitionSpeed = 1;        // a second
    Ref<JX_GraphicsSprite> accelerometerSprite;
    Ref<JX_Physics> boxStatic;

    Phase phase = Phase::NotInitialized;
    bool isEnabled = false;
    bool wasTaughtBeforeCheckPoint = false;
    bool activateDealyedFocusPoint = false;
    bool showSpriteAlpha = false;
    float currentTime = 0;
    float currentAlpha = 0;
};

/// Teaches walking. Until then there is no pausing either.
class JX_LogicTutorialMove : public JX_LogicTutorialControls {
public:
    static inline Ref<JX_LogicTutorialMove> Instance;

    void OnCreate() override { Instance = this; }

private:
    void Allow(JX_LogicZezo& zezo, bool allowed) const override;
    Ref<HudControl> Control() const override;
    std::string_view Gesture() const override { return "MoveTutorial"; }
    float MarkerDrop() const override { return 8; }
    void Withhold() override;
    void Teach() override;
};

/// Teaches jumping.
class JX_LogicTutorialJump : public JX_LogicTutorialControls {
private:
    void Allow(JX_LogicZezo& zezo, bool allowed) const override;
    Ref<HudControl> Control() const override;
    std::string_view Gesture() const override { return "JumpTutorial"; }
    float MarkerDrop() const override { return 5; }
};
