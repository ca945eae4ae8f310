/*
 * Keeps this object at Zezo's x and carries the listed cannons along with it. The object moves on
 * every state update, while the cannons' physics bodies catch up only at intervals or after a
 * reset. OnCreate records the local positions that LateReset restores.
 */
#include "level/ambient/follow_camera.h"

#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "level/mechanisms/coco_rain.h"
#include "terrain/physics/physics.h"

namespace {

constexpr int kFramesBetweenPlacings = 10;

}  // namespace

void JX_FollowCamera::Describe(engine::Schema<JX_FollowCamera>& schema) {
    schema.Extends<JX_Logic>()
        .Field("cocoList", &JX_FollowCamera::cocoList)
        .On(msg::LateReset, &JX_FollowCamera::LateReset);
}

// Entry i of pos belongs to entry i of cocoList, so the list must keep its order and size
// afterwards.
void JX_FollowCamera::OnCreate() {
    for (const auto cannon : cocoList) pos.push_back(cannon->Owner().LocalPosition());
}

LogicState JX_FollowCamera::UpdateState() {
    // The engine's frame count sets the rhythm: bodies are placed on frames such as 20 and 30, and
    // not in between.
    Follow(engine::FrameCount() % kFramesBetweenPlacings == 0);
    return LogicState::Idle;
}

void JX_FollowCamera::LateReset() {
    // Each cannon's reset has sent it to where it stood in the world, not on this object.
    for (std::size_t i = 0; i < cocoList.size(); ++i) {
        Object& cannon = cocoList[i]->Owner();
        // Only x and y come from the record; z keeps its present value.
        cannon.SetLocalPosition({Vec2(pos[i]), cannon.LocalPosition().z});
    }
    // Places the bodies at once, without waiting for the next tenth frame.
    Follow(true);
}

void JX_FollowCamera::Follow(bool placeBodies) {
    // Moved first, because the bodies are then set to the cannons' resulting world positions.
    Owner().SetX(JX_GameWorldManager::Instance->GetZezoPosition().x);
    if (!placeBodies) return;
    for (const auto cannon : cocoList)
        cannon->GetPhysics()->SetPositionWithoutDetectingCollisions(cannon->Owner().Position());
}
