#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "framework/graphics/graphics_displacement_controller.h"
#include "framework/logic/logic.h"
#include "level/zezo/zezo_pose.h"
#include "terrain/physics/direction.h"
#include "terrain/physics/move_direction.h"

class JX_GraphicsSpriteWithMultipleAtlas;
class JX_LogicZezoAura;
class JX_PhysicsCharacter;
class JX_Terrain;

/// The player's creature. It turns input and the requests of scripts into requests to its body, which does the moving,
/// and shows what the body does through a state machine.
class JX_LogicZezo : public JX_Logic {
public:
    /// The Zezo in play, never the spare of the other form.
    static inline Ref<JX_LogicZezo> Instance;

    static void Describe(engine::Schema<JX_LogicZezo>& schema);

    void OnCreate() override;
    void Initialize() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;
    void UpdateLogic() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;
    void KillIt(Dying wayToDie) override;

    /// Hands this frame's input to the body; runs before the logic objects.
    void UpdateZezoMovements();

    // The player's input, dropped while control is off.

    void Move(MoveDirection direction);
    void Jump();
    void CancelBounce();
    bool AcelerometerCanResetCancelJump() const;

    // Scripts.

    void SetCanControl(bool can);
    void SetAutoMove(bool activated, MoveDirection direction);
    /// Turns the body without moving it; only while control is on.
    void ForceDirection(MoveDirection direction);
    void Stop();
    void SetInitialPosition(Vec3 position);
    void SetIgnoreObjectCollisions(bool activated);
    void SetIgnoreTerrainCollisions(bool activated);
    bool IsDead() const { return isDead; }
    /// Whether a kill is to be played out, which ends in a return to the checkpoint. Once teleporting out, the Zezo is
    /// beyond it.
    bool IsDying() const { return isDead && currentState != LogicState::TeleportDisappear; }
    /// Whether it is still arriving by teleport, without control.
    bool IsAppearing() const;
    void SetEnableDie(bool activated) { enableDie = activated; }
    void SetAllowMove(bool allow) { allowMove = allow; }
    void SetAllowJump(bool allow) { allowJump = allow; }
    void SetGetColorState(bool activate);
    void SetStoryTellingState(bool activate, bool force);
    void DoTeleportAppear(bool force);
    void DoTeleportDisappear(bool force);
    void DoTransform();
    void DoLookAnimation();
    void NextLandIsCrash();
    void DoIdleCold() { doIdleCold = true; }
    void DoIdleHot() { doIdleHot = true; }
    void DoSneeze() { doSneeze = true; }
    void ActivateDieState();
    /// Freezes the Zezo, alive, until the next reset.
    void Paralize();
    void SetColor(Color color, std::string_view colorName);
    virtual void ResetLastParticlesPosition() {}

    bool GetCanControl() const { return canControl; }
    Ref<JX_PhysicsCharacter> GetZezoPhysics() const { return physicsComponent; }
    Ref<JX_LogicZezoAura> GetAura() const { return zezoAura; }
    Ref<JX_Terrain> GetCurrentTerrain() const;
    bool HasTriedToJump() const { return hasTriedToJump; }
    bool HasTriedToMove() const { return hasTriedToMove; }
    virtual std::span<const ZezoPose> Poses() const { return GrownPoses(); }

protected:
    /// The entry actions in which the two forms differ.
    virtual void Enter(LogicState state);
    virtual void SetAnimation(std::string_view animation, bool isLookingRight);
    virtual LogicState UpdateNormalIdle();

    /// What ends any idle state, if anything does.
    std::optional<LogicState> UpdateIdle();
    LogicState UpdateBlink();
    bool PlaySound(std::string_view effect) const { return PlayFx(effect, true); }
    bool PlayLandingSound(std::string_view effect) const;

    Ref<JX_GraphicsSpriteWithMultipleAtlas> sprite;
    Ref<JX_GraphicsSpriteWithMultipleAtlas> zezoAuraSprite;
    bool lastSlideLoopWasRight = false;
    bool canControl = true;

private:
    void Burning(float ratio);
    bool IsMortal() const;
    void TakeAllControl();
    void AgeJumpPress();

    bool IsDue(LogicState state) const;
    std::optional<LogicState> FirstDue(std::span<const LogicState> states) const;
    LogicState Decide();
    LogicState DecideIdleVariant();
    LogicState DecideOnFoot();
    LogicState DecideTurn();
    LogicState DecideInAir();
    LogicState DecideStuck() const;
    LogicState DecideScripted();
    void Leave(LogicState next);

    bool IsGliding() const;
    LogicState WhenClipEnds(LogicState next) const;
    LogicState TurnOr(LogicState next) const;
    LogicState StayFacingAhead();
    LogicState Touchdown() const { return nextLandIsCrash ? LogicState::Crash : LogicState::Landing; }
    void PlayTransformSounds();
    void ForgoCrash();

    void EnterShared(LogicState state);
    void EnterStuck();
    void EnterTeleport();
    void Suspend();
    void SpawnJumpParticles();
    void ShowPose(LogicState state);
    bool Holds(ZezoPose::When condition) const;
    bool FacesRight(ZezoPose::Facing facing) const;

    float timeToActivateSlidingState = 0.2f;   // seconds
    float timeToPressJumpBeforeLand = 0.2f;    // seconds
    float timeBetweenBlinks = 2;               // seconds
    float idleTimeBeforeAlternateIdle = 1.5f;  // seconds
    float minimumTimeBetweenSneeze = 5;        // seconds
    float autoSneezePerc = 0.01f;              // chance per idle frame
    float physicsHeightWhenNotStickedRatio = 0.5f;
    float widthPercToCenterParticle = 0.05f;
    int minFrameToSwitchAnimationIdleToHot = 4;
    int transformFrameSound1 = 0;
    int transformFrameSound2 = 0;
    int transformFrameSound3 = 0;
    Color subtractColor;

    JX_GraphicsDisplacementController graphicsDisplacementController;
    JX_GraphicsDisplacementController graphicsDisplacementControllerAura;
    float physicsHeightWhenNotSticked = 0;
    float physicsHeightWhenSticked = 0;

    MoveDirection inputMoveDirection = MoveDirection::Stop;
    MoveDirection autoMoveDirection = MoveDirection::Stop;
    bool autoMoveActivated = false;
    bool allowMove = true;
    bool allowJump = true;
    bool enableDie = true;
    bool doJump = false;
    bool jumpButtonPressed = false;
    bool cancelBounce = false;
    float currentTimeToPressJumpBeforeLand = 0;

    bool isDead = false;
    Dying dieAnim = Dying::Normal;
    bool learnColor = false;
    bool inStoryTellingMode = false;
    bool nextLandIsCrash = false;
    bool doTeleportAppear = false;
    bool doTeleportDisappear = false;
    bool doTransform = false;
    bool doLookAnimation = false;
    bool doIdleHot = false;
    bool doIdleCold = false;
    bool doSneeze = false;

    bool wasLookingRightWhenStartedLanding = false;
    bool pushStartLookingRight = false;
    bool lookingRightBeforeTurn = false;
    Direction stickedStartDirection = Direction::Floor;
    std::array<bool, 3> hasDoneTransformSound{};
    float currentTimeBetweenLinksLeft = 0;
    float currentTimeBetweenSneeze = 0;
    float currentIdleTimeBeforeAlternateIdle = 0;

    Ref<JX_PhysicsCharacter> physicsComponent;
    Ref<JX_LogicZezoAura> zezoAura;
    bool hasTriedToJump = false;
    bool hasTriedToMove = false;
};
