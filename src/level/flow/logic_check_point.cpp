/*
 * Makes a checkpoint current when the Zezo triggers it, then wipes the paint around its respawn
 * point as a show. The states run NeverActivated, Flash, RemoveAllPainting, Restoring,
 * Disactivated: UpdateState picks the next, and ChangeState sets targets that MoveRing,
 * MoveInsider and the colour fade approach frame by frame. During the wipe, SweepBeat removes
 * paint in a growing square and AddRemovingQuad draws strokes for it. Brown updates are off from
 * StartWipe until UpdateRestoring allows them again, so a wipe broken off early has to go through
 * AbandonWipe.
 */
#include "level/flow/logic_check_point.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/renderer.h"
#include "framework/camera/screen_manager.h"
#include "framework/graphics/animated_uv.h"
#include "framework/graphics/graphics_sprite.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "level/color_fade.h"
#include "level/zezo/logic_zezo.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/paint/terrain_painter.h"
#include "terrain/physics/physics_character.h"
#include "terrain/physics/physics_manager.h"

namespace {

// The zones' paint needs this long to come back, and a body stuck to it must not notice the gap.
constexpr int kFramesBeforeBrownUpdates = 2;
constexpr float kNoRadius = -1;
// The sweep drinks one band of paint per beat, the frame that its pace was set at, whatever the frame rate.
constexpr float kSweepBeatSeconds = 1.0f / 60;

JX_GameWorldManager& World() {
    return *JX_GameWorldManager::Instance;
}

Color ActivatedColor() {
    return World().GetAssetColor(World().GetWorldColor());
}

// Spans of 0 to 10 and 6 to 20 give a centre of 8 and a width of 4. The quads must overlap, as a
// gap between them would come out as a negative size. The depth is taken from a.
JX_Quad Intersection(const JX_Quad& a, const JX_Quad& b) {
    const Vec2 low(std::max(a.leftBound, b.leftBound), std::max(a.bottomBound, b.bottomBound));
    const Vec2 high(std::min(a.rightBound, b.rightBound), std::min(a.topBound, b.topBound));
    return {Vec3((low + high) / 2.0f, a.GetCenterPosition().z), high.x - low.x, high.y - low.y};
}

}  // namespace

void JX_LogicCheckPoint::Describe(engine::Schema<JX_LogicCheckPoint>& schema) {
    using Self = JX_LogicCheckPoint;
    // The rule protects the loop in RemoveNearestPaint: a widening step of zero would never bring
    // the reach to its limit, and the loop would not end. EndLevel is bound to AbandonWipe so that
    // a level ending in mid-wipe gives back what the wipe has taken.
    schema.Extends<JX_LogicZezoTrigger>()
        .Field("startingCheckPoint", &Self::startingCheckPoint)
        .Field("startLookingRightAfterReset", &Self::startLookingRightAfterReset)
        .Field("forceRespawnWithTeleport", &Self::forceRespawnWithTeleport)
        .Field("activateAutoMove", &Self::activateAutoMove)
        .Field("autoMoveDirection", &Self::autoMoveDirection)
        .Field("nextLandIsCrash", &Self::nextLandIsCrash)
        .Field("minFugunasScale", &Self::minFugunasScale)
        .Field("maxFugunasScale", &Self::maxFugunasScale)
        .Field("removingPaintingsFugunasScaleMin", &Self::removingPaintingsFugunasScaleMin)
        .Field("removingPaintingsFugunasScaleMax", &Self::removingPaintingsFugunasScaleMax)
        .Field("fugunassGrowSpeedWhenFlash", &Self::fugunassGrowSpeedWhenFlash)
        .Field("fugunassGrowSpeedWhenRemoving", &Self::fugunassGrowSpeedWhenRemoving)
        .Field("fugunasZ", &Self::fugunasZ)
        .Field("insiderGrowSpeed", &Self::insiderGrowSpeed)
        .Field("idleInsiderSpeed", &Self::idleInsiderSpeed)
        .Field("activatedInsiderSpeed", &Self::activatedInsiderSpeed)
        .Field("changeColorSpeed", &Self::changeColorSpeed)
        .Field("colorPerc", &Self::colorPerc)
        .Field("removingEffectDistance", &Self::removingEffectDistance)
        .Field("startingRemovingEffectDistance", &Self::startingRemovingEffectDistance)
        .Field("removingEffectQuadGrowthSpeed", &Self::removingEffectQuadGrowthSpeed)
        .Field("removingEffectIncrWhenPaintingsNotFound", &Self::removingEffectIncrWhenPaintingsNotFound)
        .Field("physicsExtraMarginPerc", &Self::physicsExtraMarginPerc)
        .Field("maxNumberOfRemovingQuadsAddedPerFrame", &Self::maxNumberOfRemovingQuadsAddedPerFrame)
        .Rule("needs a wipe that widens",
              [](const Self& self) { return self.removingEffectIncrWhenPaintingsNotFound > 0; })
        .On(msg::EndLevel, &Self::AbandonWipe);
}

void JX_LogicCheckPoint::Initialize() {
    ring = Owner().FindChild("CheckPointFugunas");
    insider = Owner().FindChild("CheckPointInsider");
    respawnPoint = Owner().FindChild("RespawnPosition");
    stars = Owner().FindChild("CheckPointStars")->GetComponent<JX_GraphicsSprite>();
    insiderScroll = insider->GetComponent<AnimatedUV>();
    ring->SetZ(fugunasZ);
    initialInsiderScale = insider->LocalScale();
    // The scroll and the stars are made ready before the base Initialize below, because entering a
    // state drives them both.
    insiderScroll->Initialize();
    stars->Owner().Send(msg::Initialize);

    // A starting checkpoint is just a place to appear. Its visible parts are switched off, those
    // it lacks are passed over, and Hide has no way out in UpdateState, so it never flashes or
    // wipes.
    if (startingCheckPoint) {
        for (const auto part : {"CheckPointFugunas", "CheckPointInsider", "CheckPointStars", "RamaBack", "RamaFront"}) {
            if (const Ref<Object> child = Owner().FindChild(part)) child->SetActive(false);
        }
        initialState = LogicState::Hide;
    }

    terrainPainter = GetComponent<JX_TerrainPainter>();
    terrainPainter->InitializeTerrainPainter(JX_BrushManager::Instance->removingSpeed,
                                             JX_BrushManager::Instance->removingDistance);
    JX_LogicZezoTrigger::Initialize();
}

void JX_LogicCheckPoint::Reset() {
    // Goes first because it judges by currentState, which the base reset may change.
    AbandonWipe();
    terrainPainter->DeletePaintings();
    JX_LogicZezoTrigger::Reset();
}

void JX_LogicCheckPoint::Pause() {
    stars->Pause();
    insiderScroll->Pause();
}

void JX_LogicCheckPoint::Unpause() {
    stars->Unpause();
    insiderScroll->Unpause();
}

LogicState JX_LogicCheckPoint::UpdateState() {
    removingQuadsAddedThisFrame = 0;
    switch (currentState) {
        using enum LogicState;
        case NeverActivated:
            if (!IsActivated()) return NeverActivated;
            World().SetCurrentCheckPoint(this);
            // From now on a reset brings the checkpoint back as already used, in the world's
            // colour, and it does not fire a second time.
            initialState = Disactivated;
            return Flash;
        case Flash: return MoveRing() ? RemoveAllPainting : Flash;
        case RemoveAllPainting: return UpdateWipe() ? Restoring : RemoveAllPainting;
        case Restoring: return UpdateRestoring() ? Disactivated : Restoring;
        // Disactivated and Hide end up here and stay as they are.
        default: return currentState;
    }
}

void JX_LogicCheckPoint::ChangeState(LogicState state) {
    switch (state) {
        using enum LogicState;
        // Shares its pose with Disactivated; white tells an unused checkpoint from a used one.
        case NeverActivated: Rest(engine::kWhite); break;
        case Flash: StartFlash(); break;
        case RemoveAllPainting: StartWipe(); break;
        case Restoring: EndWipe(); break;
        case Disactivated: Rest(ActivatedColor()); break;
        case Hide: break;
        default: ReportUnknownState(state);
    }
    JX_LogicZezoTrigger::ChangeState(state);
}

Vec3 JX_LogicCheckPoint::GetRespawnPosition() const {
    // The terrain streams in around this point before the checkpoint is initialised.
    return Owner().FindChild("RespawnPosition")->Position();
}

void JX_LogicCheckPoint::RespawnZezo() {
    World().SetZezoType(zezoTypeWhenSaved);
    JX_LogicZezo& zezo = *World().GetZezo();
    JX_PhysicsCharacter& body = *zezo.GetZezoPhysics();
    // The marker gives x and y alone; the depth is the world's, so the marker's own z does not
    // matter.
    zezo.SetInitialPosition({Vec2(GetRespawnPosition()), World().zezoZ});
    body.SetNextMovement(startLookingRightAfterReset ? MoveDirection::Right : MoveDirection::Left, 0);

    // A starting checkpoint sets the Zezo down without the teleport unless told otherwise; the
    // others use it each time.
    const bool teleports = !startingCheckPoint || forceRespawnWithTeleport;
    if (teleports) zezo.DoTeleportAppear(true);
    // A crash needs a landing, so the body starts in the air even when there is no teleport.
    if (teleports || nextLandIsCrash) {
        body.SetOnAir();
        body.SetFramesForGrounding(0);
    }
    zezo.ResetLastParticlesPosition();
    // Has to follow the new position, or the body would look up the terrain of the place it came
    // from.
    body.CalculateCurrentTerrain();

    if (activateAutoMove) zezo.SetAutoMove(true, autoMoveDirection);
    if (nextLandIsCrash) zezo.NextLandIsCrash();
}

// Sets each target together with its present value, so the pose is reached at once and nothing is
// left moving.
void JX_LogicCheckPoint::Rest(Color color) {
    insiderScroll->speed = idleInsiderSpeed;
    stars->SetAnimation("Idle");
    targetColor = color;
    SetFrameColor(color);
    targetFugunasScale = minFugunasScale;
    SetFugunasScale(minFugunasScale);
    targetInsiderScale = initialInsiderScale;
    insider->SetLocalScale(initialInsiderScale);
}

void JX_LogicCheckPoint::StartFlash() {
    PlayFx("Checkpoint");
    // This speed outlasts the flash. The wipe keeps it until the ring first reaches its new
    // target, and UpdateWipe then switches to the removing speed.
    currentFugunasGrowSpeed = fugunassGrowSpeedWhenFlash;
    targetFugunasScale = maxFugunasScale;
    insiderScroll->speed = activatedInsiderSpeed;
}

void JX_LogicCheckPoint::StartWipe() {
    // Fixed for the whole wipe. Under the normal camera it bounds both the search for paint and
    // the strokes that may be drawn.
    screenQuad = JX_ScreenManager::Instance->CalculateScreenByPosition(GetRespawnPosition(), true)->quadWithAddedSides;
    JX_PhysicsManager::Instance->SetCanUpdateBrownStuff(false);
    // Paired with EndCheckPointEffect, which EndWipe calls at the normal end and AbandonWipe when
    // the wipe is cut short.
    World().StartCheckPointEffect(Owner().InstanceId(), this);

    stars->SetAnimation("Hide");
    // Closes the insider in width and height; z is already at its target.
    targetInsiderScale = {0, 0, initialInsiderScale.z};
    targetFugunasScale = removingPaintingsFugunasScaleMin;
    currentRemovingEffectDistance = startingRemovingEffectDistance;
    currentNumberOfRemovingQuadsAddedPerFrame = maxNumberOfRemovingQuadsAddedPerFrame;
    sweepSeconds = 0;
    sweepBeats = 0;

    // What is out of sight needs no show.
    JX_PhysicsManager::Instance->RemovePaintingsOutsideQuad(RemovePaintingsMode::GraphicsAndPhysics,
                                                            WipeSquare(2 * removingEffectDistance), true, false,
                                                            kNoRadius, nullptr, false);
}

bool JX_LogicCheckPoint::UpdateWipe() {
    // MoveInsider stands first so that it runs every frame; behind the && it would wait for the
    // stars.
    const bool closed = MoveInsider() && stars->IsAnimationDone();
    // As many beats as are due by the nearest count, so that a frame at sixty a second has one beat however its time
    // wavers; the first frame always has one.
    sweepSeconds += engine::DeltaTime();
    // Counts from the start of the wipe, so rounding does not pile up. At 30 frames a second the
    // first frame is due 2 beats and the third 6 in total. At 144 the first gets its one beat, the
    // next two get none, and the fourth gets the second.
    const long due = std::max(1L, std::lround(sweepSeconds / kSweepBeatSeconds));
    bool drawn = false;
    while (sweepBeats < due) {
        ++sweepBeats;
        // The call must stay on the left: with drawn first, a true value would skip the remaining
        // beats.
        drawn = SweepBeat() || drawn;
    }
    World().UpdateCheckPointEffect();
    // Once for all the beats of the frame, and not at all if none drew a stroke.
    if (drawn) terrainPainter->ApplyChanges();
    terrainPainter->UpdatePaintings();

    if (MoveRing()) {
        currentFugunasGrowSpeed = fugunassGrowSpeedWhenRemoving;
        // The ring swings between the two scales for as long as the wipe lasts.
        targetFugunasScale = targetFugunasScale == removingPaintingsFugunasScaleMax ? removingPaintingsFugunasScaleMin
                                                                                    : removingPaintingsFugunasScaleMax;
    }
    // Full reach is not enough: strokes already drawn must also have left the painter.
    return closed && currentRemovingEffectDistance >= removingEffectDistance && terrainPainter->IsEmpty();
}

bool JX_LogicCheckPoint::SweepBeat() {
    removingQuadsAddedThisFrame = 0;
    RemoveNearestPaint();
    // A flood of paint is drawn ever more thinly, so that it does not swamp the frame.
    int& budget = currentNumberOfRemovingQuadsAddedPerFrame;
    // With a maximum of 10, a beat that uses all 10 leaves 9 for the next, and using all 9 leaves
    // 8. A beat that falls short gives one back. At least 1 remains, so the show never stops
    // altogether.
    budget = engine::Clamp(removingQuadsAddedThisFrame == budget ? budget - 1 : budget + 1, 1,
                           maxNumberOfRemovingQuadsAddedPerFrame);
    return removingQuadsAddedThisFrame > 0;
}

void JX_LogicCheckPoint::RemoveNearestPaint() {
    float& reach = currentRemovingEffectDistance;
    const auto widen = [&](float step) { reach = std::min(reach + step, removingEffectDistance); };

    // With nothing left in range the reach jumps to its limit, so that UpdateWipe can finish
    // without growing through empty ground.
    if (!JX_PhysicsManager::Instance->HasPaintingInsideRadium(GetRespawnPosition(), removingEffectDistance)) {
        reach = removingEffectDistance;
        return;
    }
    widen(removingEffectQuadGrowthSpeed * kSweepBeatSeconds);
    // Widens within the same beat until some paint is hit. From a reach of 20 with a step of 5,
    // paint at 33 is missed at 20, 25 and 30 and found at 35, where the next beat carries on. At
    // the limit it gives up.
    while (!RemovePaints(RemovePaintingsMode::Graphics, 2 * reach)) {
        if (reach >= removingEffectDistance) return;
        widen(removingEffectIncrWhenPaintingsNotFound);
    }
    const float brushWidth = JX_BrushManager::Instance->GetBrushSize().x;
    // Reaches further than the pictures do, so that paint which has lost its look does not keep
    // its grip. A reach of 35, a brush of 5 and a margin of 0.1 give a side of 84, or 42 each way.
    RemovePaints(RemovePaintingsMode::Physics, (reach + brushWidth) * (2 + physicsExtraMarginPerc));
}

bool JX_LogicCheckPoint::RemovePaints(RemovePaintingsMode mode, float quadSize) {
    // Under the void camera the square for the pictures is doubled, but the radius passed on is
    // not: a quadSize of 70 gives a side of 140 and a radius of 35. The physics square keeps its
    // size.
    const bool doubled = World().GetCameraMode() == CameraMode::CameraVoid && mode != RemovePaintingsMode::Physics;
    return JX_PhysicsManager::Instance->RemovePaintingsInsideQuad(mode, WipeSquare(doubled ? 2 * quadSize : quadSize),
                                                                  true, false, quadSize / 2, this, false);
}

// Takes a full side, not a reach, which is why callers double their distance. Under the normal
// camera the square is cut to the screen stored by StartWipe, so that must be set first.
JX_Quad JX_LogicCheckPoint::WipeSquare(float side) const {
    const JX_Quad square(GetRespawnPosition(), side, side);
    return World().GetCameraMode() == CameraMode::CameraNormal ? Intersection(square, screenQuad) : square;
}

void JX_LogicCheckPoint::AddRemovingQuad(Vec2 position, TerrainColor removingQuadColor) {
    // Past the budget a request is dropped, not put off to a later beat.
    if (removingQuadsAddedThisFrame >= currentNumberOfRemovingQuadsAddedPerFrame) return;
    ++removingQuadsAddedThisFrame;
    terrainPainter->PaintRemovingQuad(removingQuadColor, false, position, respawnPoint);
}

bool JX_LogicCheckPoint::CanPaintQuadWhenRemovingAllPaintings(const JX_Quad& paintQuad) const {
    if (World().GetCameraMode() == CameraMode::CameraNormal) return paintQuad.Overlaps(screenQuad);
    const std::array corners{paintQuad.GetTopLeftPosition(), paintQuad.GetTopRightPosition(),
                             paintQuad.GetBottomLeftPosition(), paintQuad.GetBottomRightPosition()};
    const Vec3 center = GetRespawnPosition();
    // Outside the normal camera the whole quad must lie within the wipe's distance; one corner on
    // the limit or beyond rules it out.
    return std::ranges::all_of(corners,
                               [&](Vec3 corner) { return glm::distance(corner, center) < removingEffectDistance; });
}

void JX_LogicCheckPoint::EndWipe() {
    // A stroke laid since the last beat would otherwise lose its look below and keep its grip.
    if (SweepBeat()) terrainPainter->ApplyChanges();
    JX_PhysicsManager::Instance->DeleteAllPaintingObjects(false);
    // Follows the deletion, which would otherwise take the fresh automatic paint with it.
    JX_PhysicsManager::Instance->RepaintAllAutoPaints();
    World().EndCheckPointEffect(Owner().InstanceId());

    targetColor = ActivatedColor();
    targetFugunasScale = minFugunasScale;
    targetInsiderScale = initialInsiderScale;
    insiderScroll->speed = idleInsiderSpeed;
    stars->SetAnimation("Hide", true, true);
    // UpdateRestoring counts from here before it lets brown updates resume.
    framesSinceStartCheckpointRestoring = 0;
}

// Left running, the wipe would confine all painting to this checkpoint's room.
void JX_LogicCheckPoint::AbandonWipe() {
    // The effect is open during RemoveAllPainting alone, since EndWipe closes it on entering
    // Restoring. Brown updates are still off in both states, hence the wider test below.
    if (currentState == LogicState::RemoveAllPainting) World().EndCheckPointEffect(Owner().InstanceId());
    if (currentState == LogicState::RemoveAllPainting || currentState == LogicState::Restoring) {
        JX_PhysicsManager::Instance->SetCanUpdateBrownStuff(true);
    }
}

bool JX_LogicCheckPoint::UpdateRestoring() {
    if (stars->IsAnimationDone()) stars->SetAnimation("Idle");
    // Both moves are made before their results are combined; inside the final condition, the
    // second would stand still until the first was done.
    const bool insiderArrived = MoveInsider();
    const bool ringArrived = MoveRing();
    SetFrameColor(FadeTowards(currentColor, targetColor, changeColorSpeed * engine::DeltaTime()));

    // Compares before it counts, so the calls see 0, 1 and 2, and the third is the first to pass.
    const bool brownIsBack = framesSinceStartCheckpointRestoring++ >= kFramesBeforeBrownUpdates;
    if (brownIsBack) JX_PhysicsManager::Instance->SetCanUpdateBrownStuff(true);
    return brownIsBack && insiderArrived && ringArrived && currentColor == targetColor &&
           stars->GetCurrentAnimation() == "Idle";
}

bool JX_LogicCheckPoint::MoveRing() {
    const float step = currentFugunasGrowSpeed * engine::DeltaTime();
    SetFugunasScale(engine::MoveTowards(ring->LocalScale().x, targetFugunasScale, step));
    // An exact match is meant: the step has to end on the target itself, or the states waiting for
    // the ring would never move on.
    return ring->LocalScale().x == targetFugunasScale;
}

bool JX_LogicCheckPoint::MoveInsider() {
    Vec3 scale = insider->LocalScale();
    // Each axis moves at the same speed, so the longer way takes longer: from 2 by 1 down to zero
    // at speed 1, the height is done after one second and the width after two.
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        scale[axis] =
            engine::MoveTowards(scale[axis], targetInsiderScale[axis], insiderGrowSpeed * engine::DeltaTime());
    }
    insider->SetLocalScale(scale);
    return scale == targetInsiderScale;
}

void JX_LogicCheckPoint::SetFugunasScale(float scale) {
    ring->SetLocalScale(Vec3(scale));
}

void JX_LogicCheckPoint::SetFrameColor(Color color) {
    // Keeps the colour as it was before mixing, because UpdateRestoring fades from it and compares
    // it with targetColor.
    currentColor = color;
    const Color shown = MixWithWhite(color, colorPerc);
    insider->GetComponent<engine::Renderer>()->SetColor(shown);
    stars->SetColor(shown);
}
