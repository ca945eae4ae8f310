#pragma once

#include "minigames/shared/logic_tutorial_crawlaggar.h"

/// The figure that peeps in during the intro and startles the Klimeth. Where a panel fades, it slides.
class JX_LogicIntroKlimeth : public JX_LogicTutorialCrawlaggar {
public:
    static void Describe(engine::Schema<JX_LogicIntroKlimeth>& schema);

    void OnCreate() override { initDisplacement = Owner().Position().x; }
    void Reset() override;
    void ChangeState(LogicState state) override;

private:
    void SetAlpha(float alpha) override { Owner().SetX(initDisplacement + displacement * alpha); }

    float displacement = 100;
    float initDisplacement = 0;
};
