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

    // The rows of a table read in the order of the arguments; the members are laid out to pack tightly.
    constexpr ZezoPose(LogicState state, std::string_view clip = {}, Timing timing = Timing::Free,
                       Facing facing = Facing::Ahead, When when = When::Always)
        : clip(clip), state(state), timing(timing), facing(facing), when(when) {}

    std::string_view clip;  // empty to leave the sprite as it is
    LogicState state;
    Timing timing;
    Facing facing;
    When when;
};

std::span<const ZezoPose> GrownPoses();
std::span<const ZezoPose> BabyPoses();
