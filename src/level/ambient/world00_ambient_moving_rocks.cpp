/*
 * Moves an object right at a random speed and, once it passes the far edge, sends it back to the
 * start with a new height and speed. SetInitialParameters serves both the first start and each
 * return.
 */
#include "level/ambient/world00_ambient_moving_rocks.h"

namespace {

// Units per second.
constexpr int kSlowest = 20;
constexpr int kFastest = 40;

}  // namespace

void JX_World00AmbientMovingRocks::Describe(engine::Schema<JX_World00AmbientMovingRocks>& schema) {
    schema.Extends<JX_Logic>()
        .Field("initX", &JX_World00AmbientMovingRocks::initX)
        .Field("maxX", &JX_World00AmbientMovingRocks::maxX)
        .Field("up", &JX_World00AmbientMovingRocks::up)
        .Field("down", &JX_World00AmbientMovingRocks::down);
}

void JX_World00AmbientMovingRocks::Initialize() {
    SetInitialParameters();
    JX_Logic::Initialize();
}

void JX_World00AmbientMovingRocks::SetInitialParameters() {
    spd = static_cast<float>(engine::RandomInt(kSlowest, kFastest));
    Owner().SetXY({initX, engine::RandomRange(down, up)});
}

void JX_World00AmbientMovingRocks::OnUpdate() {
    if (!IsInitialized()) return;
    Owner().Move({spd * engine::DeltaTime(), 0, 0});
    // At 20 units per second the default 3640 units from initX to maxX take 182 seconds.
    if (Owner().Position().x > maxX) SetInitialParameters();
}
