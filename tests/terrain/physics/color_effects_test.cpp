/*
 * Tests what each colour of ground does to a body that stands on it, runs into it or leaves it:
 * speed and skidding, bounces, sticking, damped jumps and burning. Each test builds a ground,
 * paints it, adds a body and lets time pass, then checks positions, velocities or the messages
 * that the listener has noted. All of them run at each frame rate of the fixture, so limits are
 * given in seconds and units, with tolerances that allow for the length of a frame.
 */
#include "level/particles/logic_particle_fire.h"
#include "terrain/physics/body_test.h"
#include "terrain/physics/physics_klimeth.h"

using ColorEffects = BodyTest;
INSTANTIATE_TEST_SUITE_P(Rates, ColorEffects, kFrameRates);

TEST_P(ColorEffects, EachFloorHasItsOwnSpeedAndStoppingDistance) {
    struct Case {
        TerrainColor color;
        float speed;
        float skid;
    };
    Build(Floor());
    for (const auto& [color, speed, skid] : {Case{TerrainColor::Blue, 180, 540},
                                             {TerrainColor::Brown, 45, 2},
                                             {TerrainColor::Yellow, 90, 9},
                                             {TerrainColor::Green, 90, 9}}) {
        SCOPED_TRACE(engine::NameOf(color));
        Arena::Paint(color);
        // The start is far to the left because ice needs the room: up to about 180 units of
        // walking and 540 of skidding end near x = 280, still on the floor.
        const auto walker = AddCharacter({-440, kFloor});
        Walk(walker, MoveDirection::Right, 1);
        EXPECT_EQ(walker->GetVelocity().x, speed);

        const float start = Feet(walker).x;
        // At a steady deceleration, 540 units from a speed of 180 take 6 seconds, more than the
        // default limit of 5.
        ASSERT_TRUE(RunUntil([&] { return walker->GetVelocity().x == 0; }, 8));
        // The allowance grows with the distance: about 6.4 units on blue, but hardly more than 1
        // on the others.
        EXPECT_NEAR(Feet(walker).x - start, skid, 1 + skid * 0.01f);
        // The next walker is added at the same spot, so this one is taken out of play.
        walker->Disable();
    }
}

TEST_P(ColorEffects, SpeedFromIceCarriesIntoAJump) {
    Build(Floor());
    Arena::Paint(TerrainColor::Blue);
    const auto skater = AddCharacter({-440, kFloor});
    Walk(skater, MoveDirection::Right, 1);
    skater->Jump();
    // The run goes on in the air, where the body must keep the 180 that it had on ice.
    Walk(skater, MoveDirection::Right, 0.5f);
    EXPECT_TRUE(skater->IsOnAir());
    EXPECT_FLOAT_EQ(skater->GetVelocity().x, 180);
}

// A leap over a gap must not fall short on a slow screen: off the edge of ice the body keeps its height for as long,
// and then sets off downwards as slowly, at every frame rate.
TEST_P(ColorEffects, ARunOffTheEndOfIceTakesAsLongToFallAtAnyFrameRate) {
    Build(Block({-480, -360}, {0, kFloor}));
    Arena::Paint(TerrainColor::Blue);
    const auto skater = AddCharacter({-440, kFloor});
    // Input is given inside the condition, so the skater keeps running up to the first frame
    // without ground.
    ASSERT_TRUE(RunUntil([&] {
        skater->SetNextMovement(MoveDirection::Right);
        return !skater->IsGrounded();
    }));
    constexpr float kDepth = kFloor - 80;
    float fall = 0;
    // Falls are timed from the edge down to 80 units below the floor. The cap of 2 seconds ends
    // the loop if the body never gets there.
    for (float above = Feet(skater).y; fall < 2 && above >= kDepth;) {
        skater->SetNextMovement(MoveDirection::Right);
        Step();
        // Up to the moment between two frames at which it passed that depth.
        const float y = Feet(skater).y;
        // If a frame goes from -278 to -283, the depth of -280 is passed after 2/5 of it, and that
        // share is counted. Whole frames would be too coarse, since one at 30 fps lasts 0.033
        // seconds and the tolerance is 0.02.
        fall += y < kDepth ? Frame() * (above - kDepth) / (above - y) : Frame();
        above = y;
    }
    EXPECT_NEAR(fall, 0.61f, 0.02f);
}

TEST_P(ColorEffects, GreenReturnsABodyToItsHeightUntilTheBounceIsCancelled) {
    Build(Floor());
    Arena::Paint(TerrainColor::Green);
    const auto ball = AddBox({100, -50});

    for (int bounce = 1; bounce <= 4; ++bounce) {
        ASSERT_TRUE(RunUntil([&] { return ball->isBouncing; }));
        // The flag drops at the top of the rise, so the height is read at the peak and has to be
        // the one from which the ball was let go.
        ASSERT_TRUE(RunUntil([&] { return !ball->isBouncing; }));
        EXPECT_NEAR(Feet(ball).y, -50, 1.5f);
        EXPECT_EQ(ball->GetNumBounces(), bounce);
    }
    // With the cancel set, the next landing ends the bouncing and the ball comes to rest on the
    // floor.
    ball->SetCancelBounce(true);
    EXPECT_TRUE(RunUntil([&] { return ball->CancelledBounce(); }));
    Run(1);
    EXPECT_EQ(Feet(ball).y, kFloor);
}

TEST_P(ColorEffects, ABounceTakesAsLongToRiseAtAnyFrameRate) {
    Build(Floor());
    Arena::Paint(TerrainColor::Green);
    const auto ball = AddBox({100, -50});
    ASSERT_TRUE(RunUntil([&] { return ball->isBouncing; }));
    float rise = 0;
    ASSERT_TRUE(RunUntil([&] {
        // The condition is called once for each frame and so doubles as a clock. It counts one
        // frame more than was stepped, which the tolerance covers even at 30 fps.
        rise += Frame();
        return !ball->isBouncing;
    }));
    // How far a bounce carries a body sideways depends on it, so a leap over a gap must not fall short on a fast
    // screen.
    EXPECT_NEAR(rise, 0.57f, 0.04f);
}

TEST_P(ColorEffects, ASlopeDeflectsABounceAlikeAtAnyWorldHeight) {
    // The same slope twice, above and below the world's origin.
    const auto slope = [](float base) -> Ground {
        // The surface is at base where x = 200 and climbs 0.6 for each unit to the right. The
        // lower slope ends at -32 and the upper one starts above 80, so the two don't touch.
        return {[base](Vec2 point) { return point.y > base - 80 && point.y < base + 0.6f * (point.x - 200); }};
    };
    Build(slope(160) | slope(-200));
    Arena::Paint(TerrainColor::Green);

    for (const float base : {160.0f, -200.0f}) {
        const auto ball = AddBox({200, base + 130});
        ASSERT_TRUE(RunUntil([&] { return ball->isBouncing; }));
        const float impact = Feet(ball).y;
        // The slope rises to the right, so the ball is thrown to the left.
        EXPECT_LT(ball->GetVelocity().x, -50);
        ASSERT_TRUE(RunUntil([&] { return !ball->isBouncing; }));
        // This is the part of the fall that is won back: a drop from 290 to 170 followed by a rise
        // to 276 gives 106 / 120, about 0.88. Both heights are taken relative to the impact, so
        // the same figure must come out for either base.
        EXPECT_NEAR((Feet(ball).y - impact) / (base + 130 - impact), 0.88f, 0.06f);
        ball->Disable();
    }
}

TEST_P(ColorEffects, GreenWallsAndRoofsThrowABodyBack) {
    Build(Room());
    // The paint starts one cell above the floor, which stays black. On a green floor the body
    // would bounce before it reached a wall.
    Arena::Paint(TerrainColor::Green, {-480, kFloor + 2}, {480, 0});

    for (const MoveDirection direction : {MoveDirection::Left, MoveDirection::Right}) {
        // Multiplying by the sign turns "towards the wall" into a positive number, so one check
        // serves both sides.
        const float sign = MovementDirectionToFloat(direction);
        const auto walker = AddCharacter({kRoomCenter + 60 * sign, kFloor});
        ASSERT_TRUE(RunUntil([&] {
            walker->SetNextMovement(direction);
            return walker->GetNumBounces() > 0;
        }));
        Walk(walker, direction, 0.3f);
        EXPECT_LT(walker->GetVelocity().x * sign, -70) << "input is ignored for a while";
        walker->Disable();
    }

    const auto jumper = AddCharacter({kRoomCenter, kFloor});
    jumper->Jump();
    ASSERT_TRUE(RunUntil([&] { return jumper->GetNumBounces() > 0; }));
    // The body was rising when it met the roof, so a clearly negative speed means that it was
    // thrown back and did not just begin to fall.
    EXPECT_LT(jumper->GetVelocity().y, -100);
}

TEST_P(ColorEffects, BrownWallsHoldABodyUntilItLeapsOff) {
    Build(Floor() | Block({0, kFloor}, {100, 0}) | Block({300, kFloor}, {480, 0}));
    // As with the green walls, the floor is left black, so that the jump is not damped by brown
    // ground.
    Arena::Paint(TerrainColor::Brown, {-480, kFloor + 2}, {480, 0});

    // The last wall begins at a seam, so its brown is in the piece beyond the climber's.
    for (const auto& [direction, start] : {std::pair{MoveDirection::Left, kRoomCenter - 78},
                                           {MoveDirection::Right, kRoomCenter + 78},
                                           {MoveDirection::Right, -22.0f}}) {
        const float sign = MovementDirectionToFloat(direction);
        const auto climber = AddCharacter({start, kFloor});
        climber->Jump();
        Walk(climber, direction, 0.6f);
        ASSERT_TRUE(sign > 0 ? climber->isStickedToRight : climber->isStickedToLeft);
        const Vec2 held = Feet(climber);
        EXPECT_GT(held.y, kFloor + 10);
        Walk(climber, direction, 1);
        // A second of pushing against the wall must not shift the body at all, so the positions
        // are compared exactly.
        EXPECT_EQ(Feet(climber), held);
        // While it clings, the body faces away from the wall.
        EXPECT_EQ(climber->isLookingRight, sign < 0);

        climber->UnStick();
        Walk(climber, direction, 0.15f);
        // The direction still points at the wall, yet after the release the body has to be more
        // than 8 units away from it.
        EXPECT_LT((Feet(climber).x - held.x) * sign, -8);
        climber->Disable();
    }
}

TEST_P(ColorEffects, ABrownRoofHoldsABodyUntilItIsPaintedOver) {
    Build(Room());
    // The paint begins at the roof's height, so the floor and the walls beside the hollow stay
    // black.
    Arena::Paint(TerrainColor::Brown, {-480, kRoof}, {480, 0});
    const auto jumper = AddCharacter({kRoomCenter, kFloor});
    jumper->Jump();
    Run(2);
    EXPECT_TRUE(jumper->isStickedToTop);
    EXPECT_NEAR(jumper->GetTopCenterPosition().y, kRoof, 2);

    // Painting without a rectangle covers the roof as well, which takes away the brown that held
    // the body.
    Arena::Paint(TerrainColor::Yellow);
    Run(1);
    EXPECT_EQ(Feet(jumper).y, kFloor);
}

TEST_P(ColorEffects, BrownFloorDampsJumpsAndWind) {
    Build(Floor());
    Arena::Paint(TerrainColor::Brown);
    const auto body = AddCharacter({100, kFloor});
    // A wind of 50 units a second would carry the body 50 units in the second that follows, but on
    // brown it must not move.
    body->SetVelocityModifier({50, 0, 0});
    Run(1);
    EXPECT_EQ(Feet(body).x, 100);
    body->Jump();
    EXPECT_FLOAT_EQ(body->GetVelocity().y, 0.7f * 270);
}

// A jump in the moment of grace after walking off a ledge is still a jump from the floor that was left.
TEST_P(ColorEffects, AJumpJustAfterWalkingOffMudIsStillDamped) {
    // Black is the control: there the jump has its full 270, and on brown 0.7 of it, which is 189.
    for (const auto& [floor, jumpSpeed] : {std::pair{TerrainColor::Brown, 0.7f * 270}, {TerrainColor::Black, 270.0f}}) {
        SCOPED_TRACE(engine::NameOf(floor));
        Restart();
        Build(Block({-480, -360}, {-100, kFloor}));
        Arena::Paint(floor);
        const auto walker = AddCharacter({-150, kFloor});
        ASSERT_TRUE(RunUntil([&] {
            walker->SetNextMovement(MoveDirection::Right);
            return !walker->IsGrounded();
        }));
        walker->Jump();
        // Were the jump refused in the air, the speed below would mean nothing, so its acceptance
        // is checked first.
        ASSERT_TRUE(walker->isJumping);
        EXPECT_FLOAT_EQ(walker->GetVelocity().y, jumpSpeed);  // set off as from the edge
    }
}

TEST_P(ColorEffects, RedHeatsCoolsAndKillsAfterFiveSeconds) {
    Build(Floor());
    const auto body = AddCharacter({100, kFloor});
    const auto heard = Listen(body);
    Arena::Paint(TerrainColor::Red);
    Run(2);
    // Heat grows evenly over five seconds, so two seconds give 2 / 5 = 0.4.
    EXPECT_NEAR(heard->burnRatio, 0.4f, 0.01f);

    body->Jump();
    Run(0.6f);
    EXPECT_NEAR(heard->burnRatio, 0.4f, 0.01f) << "the air neither heats nor cools";
    Arena::Paint(TerrainColor::Black);
    Run(3);
    EXPECT_EQ(heard->burnRatio, 0);

    Arena::Paint(TerrainColor::Red);
    // The ratio has gone back to 0, so the full five seconds start afresh: 4.9 are survived and
    // 5.1 are not.
    Run(4.9f);
    EXPECT_FALSE(heard->wayToDie);
    Run(0.2f);
    EXPECT_EQ(heard->wayToDie, Dying::Fire);
    EXPECT_EQ(heard->burnRatio, 1);
}

TEST_P(ColorEffects, AKlimethIgnoresPaintOnlyUnderfoot) {
    Build(Room());
    Arena::Paint(TerrainColor::Red);
    const auto klimeth = Add<JX_PhysicsKlimeth>({kRoomCenter, kFloor});
    const auto heard = Listen(klimeth);
    Run(1);
    EXPECT_EQ(heard->burnRatio, 0);
    // The walk takes it from the middle to the red wall at x = 300, and the touch from the side
    // heats it as it would any other body.
    Walk(klimeth, MoveDirection::Right, 2);
    EXPECT_GT(heard->burnRatio, 0);
}

TEST_P(ColorEffects, FlamesFollowABurningBodyAndThenGoOut) {
    AddFile("templates/torch.yaml",
            "Torch: {template: CharacterBody, set: {JX_PhysicsCharacter: {numberOfFireParticles: 3}}}");
    Build(Floor());
    const auto flames = [] {
        auto all = engine::FindComponents<JX_LogicParticleFire>();
        // Flames that have gone out can still be found as components, so the active ones alone are
        // counted.
        std::erase_if(all, [](auto flame) { return !flame->IsActive(); });
        return all;
    };
    // The arena's own function is called because it takes a template. It gives no time to land,
    // which the second of walking makes up for.
    const auto torch = Arena::AddCharacter({100, kFloor}, "Torch");
    Arena::Paint(TerrainColor::Red);
    Walk(torch, MoveDirection::Right, 1);
    EXPECT_EQ(flames().size(), 3u);
    // The body has moved on since it caught fire, so flames left at the starting point would fail
    // here.
    for (const auto flame : flames()) EXPECT_NEAR(flame->Owner().Position().x, Feet(torch).x, 11);

    Arena::Paint(TerrainColor::Black);
    EXPECT_TRUE(RunUntil([&] { return flames().empty(); }, 2));
}
