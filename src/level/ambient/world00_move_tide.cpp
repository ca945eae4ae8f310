/*
 * Moves an object's y to either side of its starting height, reversing once it passes the reach.
 */
#include "level/ambient/world00_move_tide.h"

namespace {

constexpr float kCreepPerFrame = 0.01f;  // or the tide would never reach its turn

}  // namespace

void JX_World00MoveTide::Describe(engine::Schema<JX_World00MoveTide>& schema) {
    schema.Field("unitsUp", &JX_World00MoveTide::unitsUp).Field("spd", &JX_World00MoveTide::spd);
}

void JX_World00MoveTide::OnUpdate() {
    const float reach = static_cast<float>(unitsUp);
    const float sign = upping ? 1 : -1;
    const float step = spd * engine::DeltaTime();
    float level = Owner().Position().y - initialPos.y;
    // Speed falls with the distance to the turn: with the defaults it is about 25 units per second
    // at the starting height and nearly 0 at 10.
    level += sign * (step * std::abs(reach - std::abs(level)) / 2 + kCreepPerFrame);
    if (level * sign > reach) {
        upping = !upping;
        level -= sign * step;
    }
    Owner().SetY(initialPos.y + level);
}
