/*
 * Lets the ground decide whether a heavy box can be moved. On an update it first deals with a
 * landing, then checks whether the box has left the terrain, and last picks a state from the
 * floor's colour, which ChangeState turns into a limit on sideways speed. A lost box enters
 * DieByFalling and asks for its reset on the next update.
 */
#include "level/mechanisms/logic_metal_box.h"

#include "framework/world/game_world_manager.h"
#include "hud/input/ramble_type.h"
#include "level/mechanisms/box_motion.h"
#include "level/victims.h"

using enum LogicState;

void JX_LogicMetalBox::Describe(engine::Schema<JX_LogicMetalBox>& schema) {
    schema.Extends<JX_Logic>()
        .Field("maxVelocityUnblocked", &JX_LogicMetalBox::maxVelocityUnblocked)
        .Field("minVelocityYToPlaySound", &JX_LogicMetalBox::minVelocityYToPlaySound)
        .Field("zPosition", &JX_LogicMetalBox::zPosition);
}

void JX_LogicMetalBox::Initialize() {
    physicsComponent = GetComponentInChildren<JX_PhysicsMovable>();
    Owner().SetZ(zPosition);
    JX_LogicWithGraphicsDisplacementController::Initialize();
}

void JX_LogicMetalBox::Reset() {
    physicsComponent->Enable();
    physicsComponent->SetGravityTemporarilyDisactivated(false);
    JX_LogicWithGraphicsDisplacementController::Reset();
}

LogicState JX_LogicMetalBox::UpdateState() {
    if (currentState == DieByFalling) {
        JX_GameWorldManager::SendMessageReset(Owner());
        return currentState;
    }
    CheckCollisions();
    if (physicsComponent->IsOverOutOfTerrainElapsedTime()) return DieByFalling;
    if (currentState == Unblocked && box_motion::IsScraping(*physicsComponent)) {
        PlayFx("Box_push");
    } else {
        StopFx("Box_push");
    }
    return StateForGround();
}

// Blue ground frees the box and white keeps the present state, so a box that slides off blue into
// white can still move. Other colours pin it by setting its sideways limit to 0.
LogicState JX_LogicMetalBox::StateForGround() const {
    switch (physicsComponent->collisionInfo.Floor.collisionWithTerrain.collisionColor) {
        case TerrainColor::Blue: return Unblocked;
        case TerrainColor::White: return currentState;
        default: return Blocked;
    }
}

void JX_LogicMetalBox::ChangeState(LogicState state) {
    if (state == Blocked) physicsComponent->maxVelocityDefault.x = 0;
    if (state == Unblocked) physicsComponent->maxVelocityDefault.x = maxVelocityUnblocked;
    JX_Logic::ChangeState(state);
}

void JX_LogicMetalBox::CheckCollisions() {
    // The speed is read from two frames back because the landing may already have changed the
    // present one. With the default threshold, a fall at -60 is heard and one at -30 is silent,
    // but both crush.
    const float fall = physicsComponent->GetVelocityTwoFramesAgo().y;
    if (fall >= 0 || !box_motion::HasLanded(*physicsComponent)) return;
    if (fall < minVelocityYToPlaySound && PlayFx("Piston")) {
        JX_GameWorldManager::Instance->ActivateRamble(RambleType::Piston, false, false, 0);
    }
    KillTouching(*physicsComponent, Direction::Floor, Dying::Smashed);
}
