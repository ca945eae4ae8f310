/*
 * Gathers what the player and the level ask of the Zezo as flags, and hands the physics body what
 * those flags permit. Move, Jump and CancelBounce only note a wish while canControl holds;
 * UpdateZezoMovements and UpdateLogic carry it out, using up the jump and the cancelled bounce.
 * Story, teleport, transformation and death set flags of their own, and several of them take
 * control away as well. Initialize must have found the aura, physics and sprite children before
 * the other methods are used, and Reset returns the flags to their starting values.
 */
#include "level/zezo/logic_zezo.h"

#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "hud/hud_manager.h"
#include "hud/input/input_manager.h"
#include "level/zezo/logic_zezo_aura.h"
#include "terrain/physics/physics_character.h"

namespace {

constexpr Vec3 kAuraOffset{0, 0, 0.2f};

bool IsGodMode() {
    return JX_GameWorldManager::Instance->IsGodModeActivated();
}

}  // namespace

void JX_LogicZezo::Describe(engine::Schema<JX_LogicZezo>& schema) {
    schema.Extends<JX_Logic>()
        .Field("timeToActivateSlidingState", &JX_LogicZezo::timeToActivateSlidingState)
        .Field("timeToPressJumpBeforeLand", &JX_LogicZezo::timeToPressJumpBeforeLand)
        .Field("timeBetweenBlinks", &JX_LogicZezo::timeBetweenBlinks)
        .Field("idleTimeBeforeAlternateIdle", &JX_LogicZezo::idleTimeBeforeAlternateIdle)
        .Field("minimumTimeBetweenSneeze", &JX_LogicZezo::minimumTimeBetweenSneeze)
        .Field("autoSneezePerc", &JX_LogicZezo::autoSneezePerc)
        .Field("physicsHeightWhenNotStickedRatio", &JX_LogicZezo::physicsHeightWhenNotStickedRatio)
        .Field("widthPercToCenterParticle", &JX_LogicZezo::widthPercToCenterParticle)
        .Field("minFrameToSwitchAnimationIdleToHot", &JX_LogicZezo::minFrameToSwitchAnimationIdleToHot)
        .Field("transformFrameSound1", &JX_LogicZezo::transformFrameSound1)
        .Field("transformFrameSound2", &JX_LogicZezo::transformFrameSound2)
        .Field("transformFrameSound3", &JX_LogicZezo::transformFrameSound3)
        .Field("subtractColor", &JX_LogicZezo::subtractColor)
        .On(msg::Burning, &JX_LogicZezo::Burning);
}

void JX_LogicZezo::OnCreate() {
    // The first Zezo created keeps the place; a later one does not replace it.
    if (!Instance) Instance = this;
}

void JX_LogicZezo::Initialize() {
    const auto initializedChild = [this](std::string_view name) {
        const Ref<Object> child = Owner().FindChild(name);
        // Each child is told to initialize before its components are used, so the height read
        // further down comes from a body that has had the message. All three children must exist.
        child->Send(msg::Initialize);
        return child;
    };
    zezoAura = initializedChild("ZezoAura")->GetComponent<JX_LogicZezoAura>();
    zezoAuraSprite = zezoAura->GetComponent<JX_GraphicsSpriteWithMultipleAtlas>();
    physicsComponent = initializedChild("ZezoPhysics")->GetComponent<JX_PhysicsCharacter>();
    sprite = initializedChild("ZezoSprite")->GetComponent<JX_GraphicsSpriteWithMultipleAtlas>();

    // Both controllers take the body and a sprite, so they can only be set up once the lookups
    // above are done.
    graphicsDisplacementController.Initialize(physicsComponent, sprite);
    graphicsDisplacementControllerAura.Initialize(physicsComponent, zezoAuraSprite, kAuraOffset);
    SetColor(subtractColor, "_SubstractFusionColor");
    physicsHeightWhenNotSticked = physicsComponent->GetHeight();
    // A height of 48 with a ratio of 0.75 gives 36 when sticked.
    physicsHeightWhenSticked = physicsHeightWhenNotSticked * physicsHeightWhenNotStickedRatio;

    JX_Logic::Initialize();
    Owner().SetZ(JX_GameWorldManager::Instance->zezoZ);
}

void JX_LogicZezo::Reset() {
    isDead = learnColor = inStoryTellingMode = nextLandIsCrash = false;
    doTeleportAppear = doTeleportDisappear = doTransform = doLookAnimation = doSneeze = false;
    doJump = jumpButtonPressed = cancelBounce = hasTriedToJump = hasTriedToMove = autoMoveActivated = false;
    canControl = allowMove = allowJump = enableDie = true;
    inputMoveDirection = autoMoveDirection = MoveDirection::Stop;
    currentTimeToPressJumpBeforeLand = currentIdleTimeBeforeAlternateIdle = 0;

    const LevelTemperature temperature = JX_GameWorldManager::Instance->GetLevelTemperature();
    // At most one of the two idles is chosen; any other temperature leaves both off.
    doIdleHot = temperature == LevelTemperature::Hot;
    doIdleCold = temperature == LevelTemperature::VeryCold;

    physicsComponent->affectedByGravity = true;
    physicsComponent->Enable();
    // God mode lets the Zezo through objects, but the terrain still holds it.
    SetIgnoreObjectCollisions(IsGodMode());
    SetIgnoreTerrainCollisions(false);
    sprite->Enable();
    graphicsDisplacementController.Reset();
    graphicsDisplacementControllerAura.Reset();
    JX_Logic::Reset();
}

void JX_LogicZezo::Pause() {
    sprite->Pause();
    JX_Logic::Pause();
}

void JX_LogicZezo::Unpause() {
    sprite->Unpause();
    JX_Logic::Unpause();
}

void JX_LogicZezo::UpdateZezoMovements() {
    // A scripted walk is exempt from allowMove, so the level can move the Zezo while the player
    // may not.
    if (!autoMoveActivated && !allowMove) inputMoveDirection = MoveDirection::Stop;
    // Only the player's own wish counts as trying; automatic movement does not.
    hasTriedToMove = !autoMoveActivated && inputMoveDirection != MoveDirection::Stop;
    physicsComponent->SetNextMovement(autoMoveActivated ? autoMoveDirection : inputMoveDirection);

    // The wish is used up even when it is refused, so a press made without permission does not
    // turn into a jump later.
    hasTriedToJump = std::exchange(doJump, false) && canControl && allowJump;
    if (!hasTriedToJump) return;
    jumpButtonPressed = true;
    // The age of the press starts again at zero, and AgeJumpPress then decides how long it is
    // remembered.
    currentTimeToPressJumpBeforeLand = 0;
    if (IsGodMode()) physicsComponent->Jump();
}

void JX_LogicZezo::UpdateLogic() {
    JX_Logic::UpdateLogic();
    graphicsDisplacementController.UpdateDisplacement();
    graphicsDisplacementControllerAura.UpdateDisplacement();
    // The exchange makes the cancel last one update: the physics gets true once, then false until
    // CancelBounce is called again.
    physicsComponent->SetCancelBounce(std::exchange(cancelBounce, false));
    AgeJumpPress();
}

// A press made just before landing still counts, except where it may have been a mere shake of the device.
void JX_LogicZezo::AgeJumpPress() {
    // With a limit of 0.1 s, a press 0.08 s before landing is still remembered and one 0.12 s
    // before is not. Being on the ground clears it too, so it cannot linger into a later landing.
    currentTimeToPressJumpBeforeLand += engine::DeltaTime();
    if (physicsComponent->IsGrounded() || currentTimeToPressJumpBeforeLand >= timeToPressJumpBeforeLand ||
        JX_HudManager::Instance->GetHudMode() == HudMode::Accelerometer) {
        jumpButtonPressed = false;
    }
}

void JX_LogicZezo::Move(MoveDirection direction) {
    // Unlike a jump, the direction stays until another call changes it, so stopping needs a Move
    // with Stop.
    if (canControl) inputMoveDirection = direction;
}

void JX_LogicZezo::Jump() {
    if (canControl) doJump = true;
}

void JX_LogicZezo::CancelBounce() {
    if (canControl) cancelBounce = true;
}

bool JX_LogicZezo::AcelerometerCanResetCancelJump() const {
    return currentState != LogicState::Fall && currentState != LogicState::Bouncing &&
           currentState != LogicState::JumpTop;
}

void JX_LogicZezo::SetCanControl(bool can) {
    canControl = can;
    // Losing control also has to clear the direction, or UpdateZezoMovements would go on passing
    // the last one to the physics. Getting control back restores no movement.
    if (can) return;
    inputMoveDirection = MoveDirection::Stop;
    physicsComponent->SetNextMovement(MoveDirection::Stop);
}

void JX_LogicZezo::SetAutoMove(bool activated, MoveDirection direction) {
    // Ending the automatic movement always gives control back, even if something else had taken it
    // in the meantime. The new direction reaches the physics with the next UpdateZezoMovements.
    SetCanControl(!activated);
    autoMoveActivated = activated;
    autoMoveDirection = direction;
}

void JX_LogicZezo::ForceDirection(MoveDirection direction) {
    // Goes past inputMoveDirection straight to the physics, so it holds only until
    // UpdateZezoMovements sends the stored direction again.
    if (canControl) physicsComponent->SetNextMovement(direction, 0);
}

// Takes no control away: a Move right after this sets the Zezo going again.
void JX_LogicZezo::Stop() {
    inputMoveDirection = MoveDirection::Stop;
    physicsComponent->SetVelocity({});
}

void JX_LogicZezo::SetInitialPosition(Vec3 position) {
    physicsComponent->SetPositionWithoutDetectingCollisions(position);
}

void JX_LogicZezo::SetIgnoreObjectCollisions(bool activated) {
    physicsComponent->SetIgnoreObjectsCollisions(activated);
}

void JX_LogicZezo::SetIgnoreTerrainCollisions(bool activated) {
    physicsComponent->ignoreTerrainCollisions = activated;
}

void JX_LogicZezo::SetGetColorState(bool activate) {
    learnColor = activate;
    if (activate) Stop();
}

void JX_LogicZezo::SetStoryTellingState(bool activate, bool force) {
    inStoryTellingMode = activate;
    SetCanControl(!activate);
    // Without force only the flag is set and the state is left as it is; force enters the state at
    // once. The two teleport requests work the same way.
    if (force) ChangeState(LogicState::StoryTellingMode);
}

bool JX_LogicZezo::IsAppearing() const {
    return currentState == LogicState::TeleportAppearStart || currentState == LogicState::TeleportAppear;
}

void JX_LogicZezo::DoTeleportAppear(bool force) {
    doTeleportAppear = true;
    if (force) ChangeState(LogicState::TeleportAppearStart);
}

void JX_LogicZezo::DoTeleportDisappear(bool force) {
    doTeleportDisappear = true;
    if (force) ChangeState(LogicState::TeleportDisappear);
}

void JX_LogicZezo::DoTransform() {
    // Control goes at the request, before the transformation's own state is entered, so the player
    // cannot walk off in between.
    doTransform = true;
    SetCanControl(false);
}

void JX_LogicZezo::DoLookAnimation() {
    doLookAnimation = true;
    SetCanControl(false);
}

void JX_LogicZezo::NextLandIsCrash() {
    nextLandIsCrash = true;
    SetCanControl(false);
}

void JX_LogicZezo::KillIt(Dying wayToDie) {
    if (IsGodMode()) return;
    // A falling box only kills enemies.
    if (wayToDie != Dying::Box) {
        ActivateDieState();
        dieAnim = wayToDie;
    }
    JX_Logic::KillIt(wayToDie);
}

void JX_LogicZezo::ActivateDieState() {
    // With enableDie off nothing is marked and control stays with the player.
    if (!IsMortal()) return;
    isDead = true;
    TakeAllControl();
}

void JX_LogicZezo::Paralize() {
    // Freezes the Zezo as death does, but leaves isDead alone.
    if (IsMortal()) TakeAllControl();
}

bool JX_LogicZezo::IsMortal() const {
    return enableDie && !IsGodMode();
}

void JX_LogicZezo::TakeAllControl() {
    // Works on three levels: the input manager, the Zezo's own wishes and the body. SetCanControl
    // alone would leave the other two as they were.
    JX_InputManager::Instance->DisableControl();
    SetCanControl(false);
    physicsComponent->SetCanMove(false);
}

void JX_LogicZezo::Burning(float ratio) {
    const Color glow = JX_GameWorldManager::Instance->GetBurningColor(ratio);
    // Sprite and aura get the same colour, so they glow together.
    sprite->SetColor(glow);
    zezoAura->SetAuraBurningColor(glow);
}

void JX_LogicZezo::SetColor(Color color, std::string_view colorName) {
    // Sets a colour by its name, apart from the unnamed one that Burning changes.
    sprite->SetColor(colorName, color);
}

Ref<JX_Terrain> JX_LogicZezo::GetCurrentTerrain() const {
    return physicsComponent->GetCurrentTerrain();
}
