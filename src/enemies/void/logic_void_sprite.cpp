#include "enemies/void/logic_void_sprite.h"

#include <algorithm>

#include "framework/camera/configuration_manager.h"
#include "framework/camera/game_camera.h"
#include "framework/camera/screen_manager.h"
#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/world/game_world_manager.h"
#include "level/flow/logic_change_level.h"
#include "level/zezo/logic_zezo.h"
#include "terrain/physics/physics_character.h"
#include "terrain/physics/physics_trigger.h"

using enum LogicState;

namespace {

constexpr float kFrontLayerDepth = -0.05f;
/// In basic screens behind the Void's origin, which is one screen ahead of its sprite.
constexpr float kKillTriggerLag = 1.5f;
/// The widest view that the chases are laid out for, as width over height.
constexpr float kWidestChaseAspect = 2.4f;

Object& Camera() {
    return JX_GameCamera::Instance->Owner();
}

bool IsChaseOn() {
    return JX_GameCamera::Instance->GetCameraMode() == CameraMode::CameraVoid;
}

const std::vector<Vec3>& Centers() {
    return JX_ScreenManager::Instance->screenCentersSortedByX;
}

float GameWidth() {
    return JX_ConfigurationManager::GetInstance()->GetGameSize().x;
}

float BasicGameWidth() {
    return JX_ConfigurationManager::GetInstance()->GetBasicGameSize().x;
}

/// The view's width, up to the widest view that the chases are laid out for. A wider view starts further into the
/// level, so there the Void keeps its place from the view's left edge, and the extra width opens ahead of the Zezo.
float ChaseWidth() {
    return std::min(GameWidth(), JX_ConfigurationManager::GetInstance()->GetGameSize().y * kWidestChaseAspect);
}

/// The first centre at or right of x, or else the last.
size_t CalculateCurrentVoidScreenCenter(float x) {
    size_t index = 0;
    while (index + 1 < Centers().size() && Centers()[index].x < x) ++index;
    return index;
}

}  // namespace

void JX_LogicVoidSprite::Describe(engine::Schema<JX_LogicVoidSprite>& schema) {
    using Self = JX_LogicVoidSprite;
    schema.Extends<JX_Logic>()
        .Field("startVoidSpeed", &Self::startVoidSpeed)
        .Field("voidCameraSpeed", &Self::voidCameraSpeed)
        .Field("voidEatScreenSpeed", &Self::voidEatScreenSpeed)
        .Field("voidStartToChaseSpeed", &Self::voidStartToChaseSpeed)
        .Field("voidChangeToEatScreenSpeed", &Self::voidChangeToEatScreenSpeed)
        .Field("voidPhysicsXOffset", &Self::voidPhysicsXOffset)
        .Field("zPosition", &Self::zPosition)
        .Field("maxUpdateTime", &Self::maxUpdateTime)
        .Field("isDestroyable", &Self::isDestroyable);
}

void JX_LogicVoidSprite::Initialize() {
    JX_Logic::Initialize();
    hasDoneVoidStart = false;
    physicsTrigger = GetComponentInChildren<JX_PhysicsTrigger>();
    sprite = GetComponent<JX_GraphicsSpriteWithMultipleAtlas>();
    Owner().SetZ(zPosition);
    magentaBackground1 = Owner().FindChild("VoidBackgroundMagentaFront");
    changeLevels = engine::FindComponents<JX_LogicChangeLevel>();
    currentVoidMoveScreenCenter = 0;
    SetSpriteSize();
}

void JX_LogicVoidSprite::Reset() {
    JX_Logic::Reset();
    aheadAtTheEnd = 0;
    if (IsChaseOn()) ResetToCheckpoint(JX_GameWorldManager::Instance->GetCurrentCheckPointRespawnPosition().x);
    if (magentaBackground1) magentaBackground1->SetZ(zPosition + kFrontLayerDepth);
    zezoSpeedModeActivated = initVoid = false;
    UpdateResolution();
    endLevel = false;
}

void JX_LogicVoidSprite::ResetToInitialState() {
    JX_Logic::Reset();
    Owner().SetPosition(initialPosition);
    hasDoneVoidStart = zezoSpeedModeActivated = false;
}

void JX_LogicVoidSprite::ResetToPositionX(float x) {
    if (!IsInitialized()) Initialize();
    Camera().SetXY({x, Owner().Position().y});
    SetVoidScreenCenter();
    SettleCameraInItsRoom();
    SetVoidMoveDirection();
    sprite->Initialize();
    sprite->SetAnimation("Idle");
    UpdatePosition();
    UpdateKillTriggerPosition();
}

/// A wider view than the chases are laid out for runs ahead of the widest of those by half its extra width, so it
/// starts that far right of the checkpoint too; where that is past its stop at the level's end, the Void stands the
/// rest nearer.
void JX_LogicVoidSprite::ResetToCheckpoint(float x) {
    const float lead = (GameWidth() - ChaseWidth()) / 2;
    ResetToPositionX(x + lead);
    if (lead <= 0 || currentVoidMoveScreenCenter + 1 != Centers().size()) return;
    const Vec3 camera = Camera().Position();
    const float end = Centers().back().x;
    aheadAtTheEnd = std::clamp(camera.x - end, 0.0f, 2 * lead);
    Camera().SetXY({std::min(camera.x, end), camera.y});
    SetVoidMoveDirection();
    UpdatePosition();
    UpdateKillTriggerPosition();
}

void JX_LogicVoidSprite::UpdateResolution() {
    SetSpriteSize();
    initialPosition = Owner().Position();
    initialPositionOffset = (ChaseWidth() - BasicGameWidth()) / 2;
    switch (currentState) {
        case Idle:
            currentPositionOffset = hasDoneVoidStart ? initialPositionOffset + aheadAtTheEnd : -spriteSizeX;
            break;
        case Disactivated: currentPositionOffset = -spriteSizeX; break;
        case VoidStart: currentPositionOffset = std::min(currentPositionOffset, initialPositionOffset); break;
        case VoidStartToChase:
        case Chase: currentPositionOffset = initialPositionOffset; break;
        default: break;
    }
    if (!IsChaseOn()) return;

    Camera().SetPosition(GetNextCameraPosition());
    if (currentVoidMoveScreenCenter == 0) SettleCameraInItsRoom();
    SetVoidMoveDirection();
    UpdatePosition();
}

void JX_LogicVoidSprite::SetSpriteSize() {
    for (const auto edge : sprite->GetSprite()->Sprites()) {
        spriteSizeX = edge->Width();
        edge->offset.x = spriteSizeX / 2 - JX_ScreenManager::Instance->screenWidthFactorInPixels;
    }
}

void JX_LogicVoidSprite::UpdatePosition() {
    const float ahead = BasicGameWidth() - GameWidth() / 2 + currentPositionOffset;
    Owner().SetXY(Vec2(Camera().Position()) + Vec2(ahead, 0));
}

void JX_LogicVoidSprite::UpdateKillTriggerPosition() {
    const float lag = kKillTriggerLag * JX_ScreenManager::Instance->screenWidthFactorInPixels - voidPhysicsXOffset;
    physicsTrigger->CarryTo(Owner().Position() - Vec3(lag, 0, 0));
}

Vec3 JX_LogicVoidSprite::GetNextCameraPosition() {
    const Vec3 camera = Camera().Position();
    if (!CanUpdate() || currentVoidMoveScreenCenter >= Centers().size()) return camera;

    const bool isMoving = currentState == VoidStartToChase || currentState == Chase;
    const Vec3 step = voidMoveDirection * (isMoving ? currentVoidCameraSpeed * engine::DeltaTime() : 0);
    if (HasReachedTarget(camera)) {
        if (currentVoidMoveScreenCenter + 1 < Centers().size()) {
            ++currentVoidMoveScreenCenter;
            SetVoidMoveDirection();
        } else if (IsShortOfItsPlaceAtTheEnd()) {
            return camera;
        } else {
            endLevel = true;
        }
    }
    return camera + step;
}

/// Depth is left out: the camera never shares that of a room.
bool JX_LogicVoidSprite::HasReachedTarget(Vec2 camera) const {
    const Vec2 beyond = camera - targetCamPos;
    return engine::Near(Vec3(beyond, 0), Vec3()) || beyond.x * voidMoveDirection.x > 0 ||
           beyond.y * voidMoveDirection.y > 0;
}

void JX_LogicVoidSprite::SetVoidScreenCenter() {
    currentVoidMoveScreenCenter = CalculateCurrentVoidScreenCenter(Camera().Position().x);
}

void JX_LogicVoidSprite::SetVoidMoveDirection() {
    if (currentVoidMoveScreenCenter >= Centers().size()) return;
    targetCamPos = Centers()[currentVoidMoveScreenCenter];
    voidMoveDirection = engine::Normalized(Vec3(targetCamPos - Vec2(Camera().Position()), 0));
}

/// Takes the room's height, and never looks out past the start of the level.
void JX_LogicVoidSprite::SettleCameraInItsRoom() {
    const Vec3 camera = Camera().Position();
    const auto room = JX_ScreenManager::Instance->CalculateScreenByPosition(camera, true);
    if (!room) return;
    // Only the first room's centre holds the camera back. A checkpoint just inside the next room lies left of that
    // centre too, and the next room's own centre would put it under the Void at once.
    const float x =
        currentVoidMoveScreenCenter == 0 && !Centers().empty() ? std::max(Centers().front().x, camera.x) : camera.x;
    Camera().SetXY({x, room->GetCameraCenter().y});
}

void JX_LogicVoidSprite::ChangeState(LogicState state) {
    switch (state) {
        case VoidStart: hasDoneVoidStart = true; [[fallthrough]];
        case Idle: currentVoidCameraSpeed = 0; [[fallthrough]];
        case Disactivated: currentPositionOffset = -spriteSizeX; break;
        case VoidStartToChase: currentVoidCameraSpeed = 0; break;
        case Chase:
            currentPositionOffset = std::max(currentPositionOffset, initialPositionOffset);
            currentVoidCameraSpeed = voidCameraSpeed;
            break;
        default: break;
    }
    JX_Logic::ChangeState(state);
}

LogicState JX_LogicVoidSprite::UpdateState() {
    if (!IsChaseOn() || engine::DeltaTime() > maxUpdateTime) return currentState;
    UpdateKillTriggerPosition();
    switch (currentState) {
        case Disactivated: return initVoid ? Idle : Disactivated;
        case Idle:
            if (hasDoneVoidStart) currentPositionOffset = initialPositionOffset + aheadAtTheEnd;
            UpdatePosition();
            return hasDoneVoidStart ? VoidStartToChase : VoidStart;
        case VoidStart: return UnlessEating(SlideIn());
        case VoidStartToChase: return GatherSpeed();
        case Chase:
            AdjustChaseSpeed();
            if (IsHeldAtTheEnd()) ComeOn();
            UpdatePosition();
            return UnlessEating(Chase);
        case VoidEatScreen: return EatScreen();
        default: return currentState;
    }
}

LogicState JX_LogicVoidSprite::SlideIn() {
    UpdatePosition();
    currentPositionOffset =
        std::min(currentPositionOffset + engine::DeltaTime() * startVoidSpeed, initialPositionOffset);
    return currentPositionOffset == initialPositionOffset ? VoidStartToChase : VoidStart;
}

LogicState JX_LogicVoidSprite::GatherSpeed() {
    if (IsHeldAtTheEnd()) ComeOn();
    UpdatePosition();
    currentVoidCameraSpeed =
        std::min(currentVoidCameraSpeed + engine::DeltaTime() * voidStartToChaseSpeed, voidCameraSpeed);
    return currentVoidCameraSpeed == voidCameraSpeed ? Chase : UnlessEating(VoidStartToChase);
}

void JX_LogicVoidSprite::AdjustChaseSpeed() {
    const float change = engine::DeltaTime() * voidStartToChaseSpeed;
    const auto zezo = JX_GameWorldManager::Instance->GetZezo();
    if (zezoSpeedModeActivated && zezo) {
        // In real time, so that it catches up during slow motion too.
        if (engine::TimeScale() != 0) currentVoidCameraSpeed += change / engine::TimeScale();
        currentVoidCameraSpeed = std::min(currentVoidCameraSpeed, zezo->GetZezoPhysics()->maxVelocityDefault.x);
    } else {
        currentVoidCameraSpeed = std::max(currentVoidCameraSpeed - change, voidCameraSpeed);
    }
}

/// A view wider than any that the chases are laid out for stops at the level's end while the Void, which keeps its
/// place from the view's left edge, is still behind its place there; it comes on alone, to stand as far from the end
/// as in the widest of those views.
bool JX_LogicVoidSprite::IsHeldAtTheEnd() const {
    return currentVoidMoveScreenCenter + 1 == Centers().size() && HasReachedTarget(Camera().Position()) &&
           IsShortOfItsPlaceAtTheEnd();
}

/// Past its place from the view's left edge, which it leaves only at the end, and not yet sweeping.
bool JX_LogicVoidSprite::IsShortOfItsPlaceAtTheEnd() const {
    return currentState != VoidEatScreen && currentPositionOffset >= initialPositionOffset &&
           currentPositionOffset < EndPositionOffset();
}

void JX_LogicVoidSprite::ComeOn() {
    currentPositionOffset =
        std::min(currentPositionOffset + engine::DeltaTime() * currentVoidCameraSpeed, EndPositionOffset());
}

float JX_LogicVoidSprite::EndPositionOffset() const {
    return initialPositionOffset + GameWidth() - ChaseWidth();
}

LogicState JX_LogicVoidSprite::EatScreen() {
    const float seconds = engine::DeltaTime();
    currentVoidCameraSpeed =
        std::min(currentVoidCameraSpeed + seconds * voidChangeToEatScreenSpeed, voidEatScreenSpeed);
    currentPositionOffset = std::min(currentPositionOffset + seconds * currentVoidCameraSpeed, GameWidth());
    UpdatePosition();
    return currentPositionOffset == GameWidth() ? VoidEatScreenEnded : VoidEatScreen;
}

LogicState JX_LogicVoidSprite::UnlessEating(LogicState next) {
    return ChangeToVoidEatScreenState() ? VoidEatScreen : next;
}

bool JX_LogicVoidSprite::ChangeToVoidEatScreenState() {
    const auto zezo = JX_GameWorldManager::Instance->GetZezo();
    if (!zezo || endLevel || IsLoadingLevel()) return true;
    return zezo->GetCurrentState() == Die || zezo->GetCurrentState() == DieByFalling ||
           zezo->GetCurrentState() == Disactivated;
}

bool JX_LogicVoidSprite::IsLoadingLevel() const {
    return std::ranges::any_of(changeLevels, [](auto exit) { return exit && exit->IsLoadingLevel(); });
}
