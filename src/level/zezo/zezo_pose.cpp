/*
 * Supplies two tables that tie the Zezo's states to clips, one for the grown form and one for the
 * baby. Both cover the same states, so a state added to one belongs in the other too. Where the
 * baby lacks a matching clip, its row borrows another or names none. Each row also says whether
 * the clip is awaited, which way the sprite faces and when the row applies.
 */
#include "level/zezo/zezo_pose.h"

using enum LogicState;
using enum ZezoPose::Timing;
using enum ZezoPose::Facing;
using enum ZezoPose::When;

// Row order matters where a state has several rows. For Die, a sucked Zezo fails the Smashed row
// and takes "TeleportDisappear"; with neither condition it reaches the plain "Die" row, which must
// stay last because it matches in any case. Timing belongs to the row, not the clip:
// "TeleportDisappear" is awaited for Die and DoTransform but free for the state of its own name.
std::span<const ZezoPose> GrownPoses() {
    // Static because the returned span only points at the rows; an ordinary local array would be
    // gone once the function returned.
    static constexpr ZezoPose kPoses[] = {
        {Idle, "Idle"},
        {IdleBlink, "IdleBlink", Awaited},
        {IdleBorder, "IdleBorder", Awaited, AsBorder},
        {IdleAfterBorder, "Idle"},
        {IdleCold, "ColdIdle"},
        {IdleToHot, "IdleToHot", Awaited},
        {IdleHot, "HotIdle"},
        {HotToIdle, "HotToIdle", Awaited},
        {Sneeze, "IdleSneeze", Awaited},

        {WalkStart, "WalkStart", Awaited},
        {Walk, "Walk"},
        {Turn, "Turn", Awaited, Behind},
        {PushStart, "PushStart", Awaited},
        {PushLoop, "PushLoop", Free, AsPushed},
        {PushEnd, "PushEnd", Awaited, AsPushed},
        {IceWalkStart, "IceStopEnd", Awaited},
        {IceWalkLoop, "IceWalkLoop"},
        {IceWalkEnd, "IceWalkEnd", Awaited},
        {IceStopLoop, "IceStopLoop"},
        {IceStopEnd, "IceStopEnd", Awaited},
        {SlideLoop, "SlideLoop", Free, AsSlid},
        {SlideStop, "SlideStop", Awaited, AsSlid},

        {JumpStart, "JumpStart", Awaited},
        {JumpRising, "JumpRising"},
        {Bouncing, "JumpRising"},
        {JumpTop, "JumpTop", Awaited},
        {Fall, "Fall"},
        {Landing, "Land", Awaited},
        {Crash, "ZezoCrash", Awaited},

        {StickedStart, "GlueTop", Awaited, Ahead, OnRoof},
        {StickedStart, "GlueLeft", Awaited, Right, OnLeftWall},
        {StickedStart, "GlueRight", Awaited, Right, OnRightWall},
        {StickedLoop, "GlueTopLoop", Free, Ahead, OnRoof},
        {StickedLoop, "GlueLeftLoop", Free, Right, OnLeftWall},
        {StickedLoop, "GlueRightLoop", Free, Right, OnRightWall},

        {Die, "DieSmashed", Awaited, Ahead, Smashed},
        {Die, "TeleportDisappear", Awaited, Ahead, Sucked},
        {Die, "Die", Awaited},
        {DieByFalling},
        {LearnColor, "GetColor"},
        {StoryTellingMode, "FallingCutScene"},
        {Look, "IdleBlink", Awaited},
        {TeleportAppearStart, "TeleportAppearStart", Awaited},
        {TeleportAppear, "TeleportAppear", Awaited},
        {TeleportDisappear, "TeleportDisappear"},
        {DoTransformStart, "IdleBlink", Awaited},
        {DoTransform, "TeleportDisappear", Awaited},
        {TransformDone},
    };
    return kPoses;
}

// Rows that borrow "Walk" or "Idle" are Free even where the grown row is awaited, as with
// WalkStart and SlideStop. The cold, hot and sneeze states name no clip, so the sprite keeps what
// it showed before. Sticking has one row for all surfaces, so roof and walls look alike.
std::span<const ZezoPose> BabyPoses() {
    static constexpr ZezoPose kPoses[] = {
        {Idle, "Idle"},
        {IdleBlink, "IdleBlink", Awaited},
        {IdleBorder, "Idle", Free, AsBorder},
        {IdleAfterBorder, "Idle"},
        {IdleCold},
        {IdleToHot},
        {IdleHot},
        {HotToIdle},
        {Sneeze},

        {WalkStart, "Walk"},
        {Walk, "Walk"},
        {Turn, "Turn", Awaited, Behind},
        {PushStart, "IdleBlink", Awaited},
        {PushLoop, "Walk", Free, AsPushed},
        {PushEnd, "IdleBlink", Awaited, AsPushed},
        {IceWalkStart, "Walk"},
        {IceWalkLoop, "Walk"},
        {IceWalkEnd, "Blink", Awaited},
        {IceStopLoop, "Walk"},
        {IceStopEnd, "Idle"},
        {SlideLoop, "Walk", Free, AsSlid},
        {SlideStop, "Idle", Free, AsSlid},

        {JumpStart, "JumpStart", Awaited},
        {JumpRising, "JumpRising"},
        {Bouncing, "JumpRising"},
        {JumpTop, "JumpTop", Awaited},
        {Fall, "Fall"},
        {Landing, "Land", Awaited},
        {Crash, "Land", Awaited},

        {StickedStart, "JumpRising", Awaited, Right},
        {StickedLoop, "JumpRising", Free, Right},

        {Die, "Land", Awaited},
        {DieByFalling},
        {LearnColor, "Blink"},
        {StoryTellingMode, "Idle"},
        {Look, "Look", Awaited},
        {TeleportAppearStart, "JumpTop", Awaited},
        {TeleportAppear, "JumpTop", Awaited},
        {TeleportDisappear, "Fall"},
        {DoTransformStart, "Look", Awaited},
        {DoTransform, "Transform2", Awaited},
        {TransformDone},
    };
    return kPoses;
}
