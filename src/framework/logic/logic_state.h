#pragma once

#include "engine/engine.h"

/// The states of all logic objects. Each class uses the few that it needs.
ENGINE_ENUM(LogicState, Idle, Walk, Die, DieByFalling, JumpRising, Fall, Landing, PushLoop, SlideLoop, LearnColor,
            TurningAround, Chase, Attack, Patrolling, LosingTargetScream, Roaring, Activated,
            ActivatedButCantActivateAgain, NeverActivated, Disactivated, Crash, Spawn, PerformingAnimation,
            RemoveAllPainting, Flash, Restoring, RemoveAllPaintingFirstTime, FlashFirstTime, RestoringFirstTime,
            Bouncing, Roar, Blocked, Unblocked, Sleep, Wake, JumpStart, StickedStart, JumpTop, IdleBorder, PushStart,
            PushEnd, Turn, IceWalkLoop, IceStopLoop, IceStopEnd, SlideStop, IceWalkEnd, WalkStart, WalkEnd, Step00,
            Step01, Step02, Step03, Step04, Step05, Step06, Step07, Step08, Step09, Step10, StoryTellingMode, Show,
            Hide, JustRebornDisactivated, JustRebornActivated, Taken, StickedLoop, WalkToChase, LosingTargetToWalk,
            DieMorphed, DieUnmorphed, IceChase, StickedStartMorphed, StickedStartUnmorphed, StickedLoopMorphed,
            StickedLoopUnmorphed, CrashUnmorphed, CrashMorphed, SlideLoopUnmorphed, SlideLoopMorphed, FallUnmorphed,
            FallMorphed, LandingUnmorphed, LandingMorphed, BouncingMorphed, BouncingUnmorphed, ScreamAfterAttack,
            LosingTarget, TurnToChase, CannotBeActivated, IceWalkStart, IdleAfterBorder, PushUp, PushDown, Step11,
            Step12, Step13, Step14, Step15, StoppedAtMaxY, StoppedAtMinY, Skid, InitializeProbe, DoingProbeShot,
            ResultsCalculated, CalculatingResults, Disconnected, RemovePaintings, RemovePaintingsToIdle, SleepStart,
            SleepInhale, SleepExhale, Stunt, AttackStart, AttackEnd, Alert, ReturningToCenter, Center,
            RemovePaintingsEnd, IdleToRemovePaintings, IdleAlternate, IdleToAlert, AlertToIdle, RecuperationFromAttack,
            ReachedPosition, StartFlashing, Flashing, StopFlashing, Painting, FadeIn, WaitingToFadeOut, FadeOut, Moving,
            IdleAlternate2, VoidStart, VoidStartToChase, VoidEatScreen, TeleportAppearStart, TeleportAppear,
            TeleportDisappear, DoTransform, TransformDone, IdleBlink, IdleCold, IdleHot, Sneeze, IdleToHot, HotToIdle,
            DoTransformStart, IdleAfterLosingTarget, PerformingAnimationStart, PerformingAnimationEnd,
            PerformingAnimationWalk, VoidEatScreenEnded, Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23,
            Step24, Step25, Step26, Step27, Step28, Step29, Step30, Step31, Step32, Step33, Step34, Step35, Step36,
            Step37, Step38, Step39, Step40, Step41, Step42, Step43, Step44, Step45, Look, InitIdle, PaintStart,
            ClickStart, EraseStart, EraseLoop, IdleStart, EraseEnd, PaintLoop, NoPaintLeftStart, NoPaintLeftLoop,
            NoPaintLeftEnd, PaintEnd, FastFadeOut);
