#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "framework/quad.h"
#include "level/logic_with_graphics_displacement_controller.h"
#include "terrain/physics/direction.h"
#include "terrain/physics/move_direction.h"

class JX_GraphicsSpriteWithMultipleAtlas;
class JX_Patrol;
class JX_PhysicsCharacter;

/// Patrols until it senses the Zezo ahead, then morphs and charges in a straight line. Its touch kills, and every ink
/// acts on it in either form. The other walkers keep its body and its gait, and bring state machines of their own.
class JX_LogicCrawlaggar : public JX_LogicWithGraphicsDisplacementController {
public:
    static void Describe(engine::Schema<JX_LogicCrawlaggar>& schema);

    void Initialize() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;
    void UpdateLogic() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;
    void KillIt(Dying wayToDie) override;
    Vec3 GetPositionToCheckPhysicsRadium() const override;

    void ActivateDieState() { isDead = true; }

    Ref<JX_PhysicsCharacter> physicsComponent;

protected:
    virtual void PlayWalkFx() { PlayFx("Crawlaggar_walk"); }
    virtual void PlayRunFx() { KeepPlayingFx("Crawlaggar_chase"); }
    void KeepPlayingFx(std::string_view name) const;

    /// The first of these states whose cause is at hand: death for a dying state, ice for an ice state, and so on.
    std::optional<LogicState> FirstDue(std::initializer_list<LogicState> states) const;
    LogicState WhenClipEnds(LogicState next) const;

    void Show(std::string_view clip);
    /// For a clip that is drawn facing left.
    void ShowInverted(std::string_view clip);
    void Vanish();
    void PuffBlackPaint(Vec2 position, float size, float degrees = 0) const;

    bool IsLookingRight() const;
    void Move(MoveDirection direction, float speed);
    void ForceDirection(MoveDirection direction) { Move(direction, 0); }
    void ForceChangeDirection();
    void StopMovement();
    void DoWalkMovement();
    /// Takes up the patrol in the direction faced, unless it was already walking.
    void ResumePatrol();
    void UpdateIsAtBorder();
    void StopIfBorder();

    bool HasCollidedWithZezo() const;
    bool HasCollidedWithZezoFront() const;
    static void KillZezo();
    void KillZezoIfCollided() const;
    void EnablePhysicsAndCheckPossibleCollisions();

    bool IsOnCurrentScreen() const;
    /// A box from `back` behind the body to `front` ahead of it, as it faces now.
    JX_Quad RangeQuad(float front, float back) const;

    Ref<JX_GraphicsSpriteWithMultipleAtlas> sprite;
    JX_Quad chaseRangeQuad;  // relative to the body
    bool isBurning = false;
    float zPositionRespawnWhenDeadParticles = -6.1f;

private:
    struct Form;
    static const Form kUnmorphed;
    static const Form kMorphed;

    void LateReset();
    void Burning(float perc);

    bool IsDue(LogicState state) const;
    std::optional<LogicState> Upset(const Form& form) const;
    LogicState DecideIdle();
    LogicState DecideWalk();
    LogicState DecideIceWalk();
    LogicState DecideTurn();
    LogicState DecideMorph();
    LogicState DecideChase();
    LogicState DecideIceChase();
    LogicState DecideAttack();
    LogicState DecideScream();
    LogicState DecideCalmingDown();
    LogicState DecideCrashUnmorphed();
    LogicState DecideGloating();
    LogicState DecideStuck(const Form& form);
    LogicState DecideSlide(const Form& form);
    LogicState DecideInAir(const Form& form);
    LogicState DecideLanding(const Form& form);
    LogicState AfterCrash(TerrainColor wall);
    void Respawn();

    void EnterChase();
    void EnterDeath(std::string_view clip);
    void EnterStuck(std::string_view wallClip, bool turnToWall = false);
    void NoticeZezo();
    void SetChasingDirection(Vec3 prey);

    bool CheckIfBorder() const;
    /// The colour of the wall that it has just walked into, if any.
    std::optional<TerrainColor> CheckIfCrash() const;
    bool IsNudgedFromBehind() const;
    bool IsInChaseRange(Vec3 prey) const;
    bool SeesZezo() const;
    void RecalculateChaseRangeQuad(bool chasing);
    void ChasePrey() { Move(chasingDirection, chaseSpeed); }
    void UpdateLostTarget(bool zezoIsInChaseRange);
    bool HasLostTarget() const { return currentTimeSinceLostTarget >= timeUntilStopChasing; }

    float chaseRangeFrontWhenChasing = 300;
    float chaseRangeFrontWhenWalking = 200;
    float chaseRangeBack = 0;
    float chaseVisualHeightRange = 100;
    float walkSpeed = 0.5f;  // of the body's acceleration, like the next
    float chaseSpeed = 1;
    int minMovingWalkFrame = 0;
    int maxMovingWalkFrame = 3;
    int framesToStartMoving = 2;
    float timeUntilStopChasing = 0.5f;  // seconds
    float zPosition = -6;
    Direction stickedStartDirection = Direction::Roof;

    bool respawnWhenDead = false;
    int numRespawnWhenDeadParticles = 3;
    // Fractions of the body's size.
    float respawnWhenDeadPositionVariationPerc = 0.5f;
    float sizePerc = 0.5f;
    float sizeVariationPerc = 0.3f;

    Ref<JX_Patrol> patrol;
    MoveDirection chasingDirection = MoveDirection::Left;
    bool isDead = false;
    bool isAtBorderLeft = false;
    bool isAtBorderRight = false;
    bool hadCrashedOrFoundBorderBeforeLosingTarget = false;
    bool hasBeenChasing = false;
    bool hasPlayedWalkFxThisCycle = false;
    float currentTimeSinceLostTarget = 0;
    int currentFramesToStartMoving = 0;
};
