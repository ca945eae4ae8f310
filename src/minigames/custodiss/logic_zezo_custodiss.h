/*
 * Declares a target that hops on request and can be killed while it is neither jumping nor
 * landing. It adds to the shared creature an aura sprite with a displacement controller of its
 * own.
 */
#pragma once

#include "minigames/custodiss/custodiss_creature.h"

/// A target of the smashing game, got up as a Zezo.
class JX_LogicZezoCustodiss : public CustodissCreature {
public:
    static void Describe(engine::Schema<JX_LogicZezoCustodiss>& schema);

    void Initialize() override;
    void Reset() override;
    void UpdateLogic() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;
    void KillIt(Dying wayToDie) override;
    void Jump() override;

private:
    void SetAnimation(std::string_view name, bool isLookingRight) override;
    void Burning(float perc);

    Ref<JX_GraphicsSpriteWithMultipleAtlas> zezoAuraSprite;
    JX_GraphicsDisplacementController graphicsDisplacementControllerAura;
    // A hop asked for but not yet begun.
    bool mJump = false;
};
