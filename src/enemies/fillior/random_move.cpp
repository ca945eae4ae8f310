/*
 * Draws random targets around an anchor and offers a direction toward the current one, which the
 * owner reads and turns into movement. Activate sets the anchor and must come first, for OnUpdate
 * does nothing until then. OnUpdate compares the owner's position with that of the last update to
 * tell when a new target is due.
 */
#include "enemies/fillior/random_move.h"

#include "framework/messages.h"

void JX_RandomMove::Describe(engine::Schema<JX_RandomMove>& schema) {
    schema.Field("maxHeightDifference", &JX_RandomMove::maxHeightDifference)
        .Field("maxLateralDifference", &JX_RandomMove::maxLateralDifference)
        .Field("Spd", &JX_RandomMove::Spd)
        .On(msg::Reset, &JX_RandomMove::Unpause)
        .On(msg::Pause, &JX_RandomMove::Pause)
        .On(msg::Unpause, &JX_RandomMove::Unpause);
}

void JX_RandomMove::Activate() {
    initPos = antPos = Owner().Position();
    TakeNewDir();
    activated = true;
}

void JX_RandomMove::OnUpdate() {
    if (!activated || paused) return;
    const Vec2 position = Owner().Position();
    if (NeedsNewDir(position)) TakeNewDir();
    const Vec2 strayed = glm::abs(position - initPos);
    // Having strayed 3 aside and 4 up divides the speed by 3 + 4 + 1 = 8; the 1 avoids a division
    // by zero at the anchor.
    currentMoveDirection = vecDir * (Spd * engine::DeltaTime() / (strayed.x + strayed.y + 1));
    antPos = position;
}

bool JX_RandomMove::NeedsNewDir(Vec2 position) const {
    for (const int axis : {0, 1}) {
        // The product is positive when the last step led away from the target. With the target at
        // 5, a step from 4 to 6 gives 1 * 2.
        const bool hasPassedTarget = (position[axis] - targetPos[axis]) * (position[axis] - antPos[axis]) > 0;
        if (hasPassedTarget || std::abs(position[axis] - initPos[axis]) > maxHeightDifference) return true;
    }
    // A target on the very spot gives no direction in which to pass it.
    return vecDir == Vec2();
}

void JX_RandomMove::TakeNewDir() {
    targetPos.x = initPos.x + engine::RandomInt(-maxHeightDifference, maxHeightDifference);
    targetPos.y = initPos.y + engine::RandomInt(-maxLateralDifference, maxLateralDifference);
    vecDir = engine::Normalized(targetPos - Vec2(Owner().Position()));
}
