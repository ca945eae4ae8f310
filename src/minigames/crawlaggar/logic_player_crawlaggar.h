#pragma once

#include "level/logic_with_graphics_displacement_controller.h"

class JX_GraphicsSpriteWithMultipleAtlas;
class JX_Physics;
class JX_PhysicsCharacter;

/// The runner. It keeps its place while the world scrolls past, and can only jump and bite.
class JX_LogicPlayerCrawlaggar : public JX_LogicWithGraphicsDisplacementController {
public:
    static inline Ref<JX_LogicPlayerCrawlaggar> Instance;

    static void Describe(engine::Schema<JX_LogicPlayerCrawlaggar>& schema);

    void OnCreate() override;
    void InitializeCrawlaggar(int pointsBox, int pointsCoin);
    void Reset() override;
    void Pause() override;
    void Unpause() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    void Jump();
    void Attack();
    /// It has run into spikes.
    void PinchitoMoruno();
    /// It has run into a box.
    void ChocaConCaja();
    /// It has taken a coin.
    void ChocaConBonus();

    bool IsDead() const { return currentState == LogicState::Die; }
    Ref<JX_Physics> GetBody() const;

private:
    Ref<JX_PhysicsCharacter> physicsComponent;
    Ref<JX_GraphicsSpriteWithMultipleAtlas> sprite;
    /// Beyond the world's, in units a second squared: a jump must rise to the top row and land two slots on.
    float extraGravity = 0;
    float mPlayerPositionX = 0;
    int mPointsBox = 0;
    int mPointsCoin = 0;
};
