#pragma once

#include "framework/logic/logic.h"

class JX_GraphicsSpriteWithMultipleAtlas;
class JX_PhysicsTrigger;

/// The Fillior on the roof of the sorting game. It takes any food off the player's hands, at a price.
class JX_LogicFilliorVaccumore : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicFilliorVaccumore>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;
    void KillIt(Dying wayToDie) override { isDead = isDead || wayToDie != Dying::Box; }

private:
    /// Eats the foods within reach. True if anything was there, even the bonus, which it leaves alone.
    bool CheckRoofCollision();

    Ref<JX_PhysicsTrigger> physicsComponent;
    Ref<JX_GraphicsSpriteWithMultipleAtlas> sprite;
    float zPosition = -5.9f;
    bool isDead = false;
};
