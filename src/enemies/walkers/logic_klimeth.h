#pragma once

#include "enemies/walkers/logic_crawlaggar.h"

/// Licks up the paint in its path. It never chases, but bites a Zezo that touches its front. Only fire and the Void
/// kill it.
class JX_LogicKlimeth : public JX_LogicCrawlaggar {
public:
    static void Describe(engine::Schema<JX_LogicKlimeth>& schema);

    void Initialize() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;
    void KillIt(Dying wayToDie) override;

private:
    void PlayWalkFx() override {}
    void PlayWalkSound() const { KeepPlayingFx("Klimeth_walk"); }

    LogicState Graze(LogicState next);
    LogicState DecideBite();
    void SeizeZezo();

    JX_Quad CalculateRemoveQuad(bool lookingRight) const;
    void UpdateToughUpdateFrame();
    void DeleteAPaint();

    float removePaintQuadSizeX = 0;
    float removePaintQuadSizeY = 0;
    Vec3 removePaintQuadSizeDisplacement{};  // from the body, when it looks right
    int killZezoFrame = 8;
    int numParticlesCreated = 3;

    JX_Quad removePaintingsQuad;      // relative to the body
    int currentToughUpdateFrame = 0;  // erasing is costly, and waits for 0
};
