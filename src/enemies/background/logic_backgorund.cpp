/*
 * Drinks the paint of one colour in a room, or within `reach` of the mouth. A fresh stamp is
 * tested by `Takes` and handed over through `AddRemovingQuad`, while `SwallowPaintInRoom` asks the
 * physics manager to remove paint already lying there. Whatever the terrain painter holds then
 * drives the states: while it has paint the creature opens up and drinks, and once it is empty the
 * creature closes again. `UpdateState` never leads out of `Disactivated`.
 */
#include "enemies/background/logic_backgorund.h"

#include "framework/camera/configuration_manager.h"
#include "framework/camera/game_camera.h"
#include "framework/camera/screen_manager.h"
#include "framework/graphics/graphics_sprite.h"
#include "framework/quad.h"
#include "framework/world/game_world_manager.h"
#include "level/flow/logic_check_point.h"
#include "level/node.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/paint/terrain_painter.h"
#include "terrain/physics/physics_manager.h"

using enum LogicState;

namespace {

constexpr std::string_view kDrinkSound = "Bagorunth";

float GameWidth() {
    return JX_ConfigurationManager::GetInstance()->GetGameSize().x;
}

bool CameraFollowsVoid() {
    return JX_GameCamera::Instance->GetCameraMode() == CameraMode::CameraVoid;
}

}  // namespace

void JX_LogicBackgorund::Describe(engine::Schema<JX_LogicBackgorund>& schema) {
    schema.Extends<JX_Logic>()
        .Field("color", &JX_LogicBackgorund::color)
        .Field("zPosition", &JX_LogicBackgorund::zPosition)
        .Field("removingPaintingsRadium", &JX_LogicBackgorund::removingPaintingsRadium)
        .Field("reach", &JX_LogicBackgorund::reach)
        .Field("untilCheckPoint", &JX_LogicBackgorund::untilCheckPoint);
}

void JX_LogicBackgorund::Initialize() {
    JX_Logic::Initialize();
    Owner().SetZ(zPosition);
    removePaintNode = GetComponentInChildren<JX_Node>()->Owner();
    // The room is looked up from the mouth, not from the creature's own position, so the mouth
    // decides which room's paint it drinks.
    screen = JX_ScreenManager::Instance->CalculateScreenByPosition(removePaintNode->Position(), true);
    sprite = GetComponent<JX_GraphicsSprite>();
    sprite->SetColor(JX_GameWorldManager::Instance->GetZezoAuraColor(color));
    terrainPainter = GetComponent<JX_TerrainPainter>();
    terrainPainter->InitializeTerrainPainter(JX_BrushManager::Instance->removingSpeed, removingPaintingsRadium);
}

void JX_LogicBackgorund::Reset() {
    JX_Logic::Reset();
    // Paint still on its way is dropped, or `Idle` would find the painter filled and start
    // drinking at once.
    terrainPainter->DeletePaintings();
    sprite->SetRandomFrame();
}

LogicState JX_LogicBackgorund::UpdateState() {
    if (modifiedRemovingQuads) terrainPainter->ApplyChanges();
    terrainPainter->UpdatePaintings();
    // Tested before the switch, so either reason ends every state, even halfway through a clip.
    // The painter has been updated by then, so paint in flight is still handled after the creature
    // has stopped.
    if (IsLeftBehind() || HasBeenSentAway()) return Disactivated;

    switch (currentState) {
        case Idle: return terrainPainter->IsEmpty() ? Idle : IdleToRemovePaintings;
        case IdleToRemovePaintings: return sprite->IsAnimationDone() ? RemovePaintings : currentState;
        case RemovePaintings: return terrainPainter->IsEmpty() ? RemovePaintingsToIdle : currentState;
        // Paint that arrives while it closes does not turn the clip around. It waits for `Idle`,
        // which then opens again from the start.
        case RemovePaintingsToIdle: return sprite->IsAnimationDone() ? Idle : currentState;
        case Disactivated: return Disactivated;
        default: ReportUnknownState(currentState); return currentState;
    }
}

void JX_LogicBackgorund::ChangeState(LogicState state) {
    switch (state) {
        case Idle:
            sprite->Enable();
            StopFx(kDrinkSound);
            sprite->SetAnimation("Idle");
            break;
        case IdleToRemovePaintings:
            PlayFx(kDrinkSound);
            // Opening has no clip of its own. It is the closing clip with `loopReverse` set.
            sprite->SetAnimation("RemovePaintingsToIdle", true, /*loopReverse=*/true);
            break;
        case RemovePaintings: sprite->SetAnimation("RemovePaintings"); break;
        case RemovePaintingsToIdle:
            StopFx(kDrinkSound, /*fadeOut=*/true);
            sprite->SetAnimation("RemovePaintingsToIdle");
            break;
        case Disactivated:
            StopFx(kDrinkSound, /*fadeOut=*/true);
            // A creature that the camera has merely left behind keeps its sprite. Entering `Idle`
            // enables the sprite again.
            if (HasBeenSentAway()) sprite->Disable();
            break;
        default: break;
    }
    JX_Logic::ChangeState(state);
}

void JX_LogicBackgorund::AddRemovingQuad(Vec2 position, TerrainColor quadColor) {
    modifiedRemovingQuads = true;
    terrainPainter->PaintRemovingQuad(quadColor, true, position, removePaintNode);
}

void JX_LogicBackgorund::SwallowPaintInRoom() {
    if (HasBeenSentAway()) return;
    // The sizes are twice the reach because the mouth is the centre: a reach of 10 gives 20 by 20.
    // The same 10 is passed as the radius below, while a reach of 0 passes the whole room and -1.
    const JX_Quad aroundMouth(removePaintNode->Position(), 2 * reach, 2 * reach);
    JX_PhysicsManager::Instance->RemovePaintingsInsideQuad(
        RemovePaintingsMode::GraphicsAndPhysics, reach > 0 ? aroundMouth : screen->quadWithAddedSides,
        /*usePainting=*/true, /*brushSizeMargin=*/true, /*radiumToUseInsteadQuad=*/reach > 0 ? reach : -1, this,
        /*createParticleWhenRemovingQuad=*/false,
        /*removeOnlyOneColor=*/true, color);
}

bool JX_LogicBackgorund::Takes(TerrainColor paintingColor, const JX_Quad& paintQuad) const {
    // The checkpoint is asked as well as the state, since the state only follows at the next
    // `UpdateState`.
    if (currentState == Disactivated || HasBeenSentAway() || paintingColor != color) return false;
    // With a reach set, rooms no longer count, only the centre of the stamp. At a reach of 10 a
    // centre 9.9 away is taken and one exactly 10 away is not.
    if (reach > 0) return glm::distance(Vec2(paintQuad.GetCenterPosition()), Vec2(removePaintNode->Position())) < reach;
    return IsInItsRoom(paintQuad) || IsWithinReach(paintQuad);
}

// Say rooms A and B overlap and B is shown. A stamp in the overlap goes to B's creature, while one
// that touches only A still goes to A's. During the transition from A to B, A's creature may take
// the overlap too.
bool JX_LogicBackgorund::IsInItsRoom(const JX_Quad& paintQuad) const {
    if (!screen || !screen->quadWithAddedSides.Overlaps(paintQuad)) return false;
    const auto& screens = *JX_ScreenManager::Instance;
    const auto shown = screens.GetCurrentScreen();
    if (screen == shown) return true;

    // The margins of neighbouring rooms overlap. There the shown room wins, once the camera has arrived.
    const bool isBeingLeft = JX_GameCamera::Instance->IsTransitioning() && screen == screens.GetLastScreen();
    return isBeingLeft || !shown || !shown->quadWithAddedSides.Overlaps(paintQuad);
}

bool JX_LogicBackgorund::IsWithinReach(const JX_Quad& paintQuad) const {
    return CameraFollowsVoid() &&
           glm::distance(Vec2(paintQuad.GetCenterPosition()), Vec2(removePaintNode->Position())) < GameWidth();
}

bool JX_LogicBackgorund::IsLeftBehind() const {
    // With the camera at x 1000 and a game width of 400, the limit is 800, so a mouth at 799 is
    // left behind.
    return CameraFollowsVoid() &&
           removePaintNode->Position().x < JX_GameCamera::Instance->GetPosition().x - GameWidth() / 2;
}

// Paint laid before the wipe is over would be taken by it. A checkpoint once reached stays so through every respawn,
// and the creature does not come back.
bool JX_LogicBackgorund::HasBeenSentAway() const {
    return untilCheckPoint && untilCheckPoint->HasWiped();
}
