#pragma once

#include <string>

#include "framework/logic/logic.h"

/// A panel that teaches one control of a minigame. Once activated it waits, fades in, stays a while and fades out.
class JX_LogicTutorialCrawlaggar : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicTutorialCrawlaggar>& schema);

    void Unpause() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    void FadeIn() { ChangeState(LogicState::Activated); }
    void FadeOut() { ChangeState(LogicState::FadeOut); }
    void ForceFadeIn() { ChangeState(LogicState::Idle); }

protected:
    virtual void SetAlpha(float alpha);

private:
    void ShowAt(float alpha);
    bool HasWaited(float seconds);

    std::string textID;         // of the label, in the menu's pack
    float fadeSpeed = 1;        // alpha a second
    float idleTime = 4;         // seconds
    float activationDelay = 3;  // seconds

    float currentAlpha = 0;
    float currentIdleTime = 0;
};
