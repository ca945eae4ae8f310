#pragma once

#include "framework/quad.h"
#include "level/logic_with_graphics_displacement_controller.h"
#include "terrain/physics/move_direction.h"

class JX_GraphicsSpriteWithMultipleAtlas;
class JX_Physics;
class JX_PhysicsCharacter;

/// The player's Klimeth, which scores for the paint that it eats as it walks.
class JX_LogicPlayerKlimeth : public JX_LogicWithGraphicsDisplacementController {
public:
    static inline Ref<JX_LogicPlayerKlimeth> Instance;

    static void Describe(engine::Schema<JX_LogicPlayerKlimeth>& schema);

    void OnCreate() override { Instance = this; }
    void Initialize() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;
    void KillIt(Dying /*wayToDie*/) override { isDead = true; }
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    /// A step over the floor's edge is dropped.
    void DoWalkMovement(MoveDirection direction, float speed);
    /// Makes it look about, once it stands still.
    void ActivateAlertState() { activateAlert = true; }
    Ref<JX_Physics> GetBody() const;

private:
    LogicState UpdateIdle();
    LogicState UpdateWalk();
    LogicState UpdateTurn();
    LogicState UpdateAlert();
    LogicState StateForMovement() const;

    void Animate(std::string_view animation, bool lookingRight);
    void StandStill();
    void PlayWalkSound();
    float GetWalkLimit() const;
    void Bite();
    void SpitCrumbs(const JX_Quad& zone);
    /// The eating zone, in the world.
    JX_Quad CalculateRemoveQuad(bool lookingRight) const;

    Ref<JX_PhysicsCharacter> physicsComponent;
    Ref<JX_GraphicsSpriteWithMultipleAtlas> sprite;

    float removePaintQuadSizeX = 0;
    float removePaintQuadSizeY = 0;
    Vec3 removePaintQuadSizeDisplacement;  // from the body, when it looks right
    float zPositionRespawnWhenDeadParticles = -6.1f;
    int numParticlesCreated = 3;
    int totalTurnTimes = 4;

    float timeSinceBite = 0;  // seconds
    int turnTimes = 0;
    bool isDead = false;
    bool isSpritePaused = false;
    bool activateAlert = false;
};
