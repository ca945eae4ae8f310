/*
 * Holds the state and the hooks that the kinds of particle share. StartParticle and FinishParticle
 * do nothing but change state; the override of ChangeState does the showing and hiding, and
 * IsActive reads the same state. Subclasses build their own sequences from Spin, RestartAudio,
 * Appear and Vanish.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/logic/logic.h"

class JX_AudioComponent;
class JX_GraphicsSprite;

/// A short-lived sprite from one of the world manager's pools. It is free again once its animation ends or it is told
/// to finish.
class JX_LogicParticle : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicParticle>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    virtual void InitializeLevel() {}
    virtual void EndLevel() {}
    // Virtual because a kind with an opening clip begins in another state.
    virtual void StartParticle() { ChangeState(LogicState::PerformingAnimation); }
    void FinishParticle() { ChangeState(LogicState::Disactivated); }
    bool IsActive() const { return currentState != LogicState::Disactivated; }

    // Neither Reset nor Vanish clears this mark, so it stays on a reused particle until
    // MakeNonPersistent.
    void MakePersistent() { persistent = true; }
    void MakeNonPersistent() { persistent = false; }
    bool IsPersistent() const { return persistent; }
    // The base UpdateState moves the particle in PerformingAnimation alone; in other states the
    // values just wait.
    void SetMoving(Vec3 direction, float speed) {
        movingDirection = direction;
        movingSpeed = speed;
    }
    void AutoRotate(float speed) { rotationSpeed = speed; }
    void SetLookingRight(bool lookingRight);
    void SetAnimation(std::string_view name);
    void SetRandomFrame();
    void StopAudio();
    Ref<JX_GraphicsSprite> GetSprite() const { return sprite; }

    std::string particleAnimation;
    float minScale = 0;
    float maxScale = 0;  // none unless above 0

protected:
    void Spin();
    void RestartAudio();
    void Appear(std::string_view animation);
    void Vanish();

    Ref<JX_GraphicsSprite> sprite;

private:
    Ref<JX_AudioComponent> audioPlayedWhenCreated;
    Vec3 initScale;
    Quat initRot;
    Vec3 movingDirection;
    float movingSpeed = 0;    // units per second
    float rotationSpeed = 0;  // degrees per second
    bool isLookingRight = true;

    bool persistent = false;
};
