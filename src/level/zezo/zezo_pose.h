#pragma once

#include <span>
#include <string_view>

#include "framework/logic/logic_state.h"

/// What the Zezo shows on entering a state. Of several rows for one state, the first whose condition holds is taken.
struct ZezoPose {
    /// A state that waits for its clip would never end if the clip looped.
    enum class Timing { Free, Awaited };
    enum class Facing { Ahead, Behind, Right, AsPushed, AsSlid, AsBorder };
    enum class When { Always, Smashed, Sucked, OnRoof, OnLeftWall, OnRightWall };

    LogicState state;
    std::string_view clip;  // empty to leave the sprite as it is
    Timing timing = Timing::Free;
    Facing facing = Facing::Ahead;
    When when = When::Always;
};

std::span<const ZezoPose> GrownPoses();
std::span<const ZezoPose> BabyPoses();
