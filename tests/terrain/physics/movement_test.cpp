/*
 * Moves bodies that have only the terrain to deal with, and checks where they walk, jump, fall,
 * fly and stop, often at a seam where two terrain pieces meet. The ground is put together from
 * blocks and point predicates, then bodies are added and stepped by Walk, Run or RunUntil.
 * Callbacks steer between steps and record extremes such as the highest point, which a check at
 * the end would miss. The expected figures rest on a character that is 32 wide and 48 high, walks
 * at 90 a second and jumps about 58.5. As the tests run over the rates in kFrameRates, tolerances
 * cover what one step can add.
 */
#include "terrain/physics/body_test.h"
#include "terrain/physics/physics_flying_character.h"

using Movement = BodyTest;
INSTANTIATE_TEST_SUITE_P(Rates, Movement, kFrameRates);

TEST_P(Movement, WalksAtFullSpeedOverASeamAndStopsAtWalls) {
    Build(Floor() | Block({-480, kFloor}, {-200, 0}) | Block({200, kFloor}, {480, 0}));
    const auto walker = AddCharacter({-100, kFloor});

    for (const auto& [direction, wall] : {std::pair{MoveDirection::Right, 200.0f}, {MoveDirection::Left, -200.0f}}) {
        const float sign = MovementDirectionToFloat(direction);
        // Gets the walker up to speed first, because the loop demands exactly 90 from its first
        // check.
        Walk(walker, direction, 0.5f);
        // Stops short of the wall at 200, which a body with a half width of 16 touches at 184.
        while (walker->GetPosition().x * sign < 150) {
            ASSERT_EQ(walker->GetVelocity().x, 90 * sign);
            ASSERT_TRUE(walker->IsGrounded());
            ASSERT_NEAR(Feet(walker).y, kFloor, 0.5f);
            Walk(walker, direction, Frame());
        }
        Walk(walker, direction, 1);
        const float x = Feet(walker).x;
        EXPECT_NEAR(x, wall - 16 * sign, 2);
        // Against the wall the body must rest without any jitter, so x is compared exactly. The
        // direction is copied by an init-capture because a C++17 lambda cannot capture a
        // structured binding.
        Run(0.3f, [&, direction = direction] {
            walker->SetNextMovement(direction);
            ASSERT_TRUE(walker->isPushingSomething);
            ASSERT_EQ(Feet(walker).x, x);
        });
    }
}

TEST_P(Movement, JumpsAbout58HighAnd81Far) {
    Build(Floor());
    const auto jumper = AddCharacter({-300, kFloor});
    Walk(jumper, MoveDirection::Right, 1);

    const float takeOff = jumper->GetPosition().x;
    float top = kFloor;
    jumper->Jump();
    ASSERT_TRUE(RunUntil([&] {
        jumper->SetNextMovement(MoveDirection::Right);
        // Asking again in the air must have no effect: a second jump would lift the top beyond
        // 58.5.
        if (jumper->IsOnAir()) jumper->Jump();
        top = std::max(top, Feet(jumper).y);
        return jumper->IsGrounded();
    }));
    EXPECT_NEAR(top - kFloor, 58.5f, 0.25f);  // as high on any screen
    // At 90 a second, 81 means 0.9 s in the air. The landing is only noticed at the end of a step,
    // so this tolerance is wider than that of the height.
    EXPECT_NEAR(jumper->GetPosition().x - takeOff, 81, 3.5f);
}

TEST_P(Movement, FollowsAHillThatRisesThroughASeam) {
    // The ground is flat at -80, climbs from about x = -353, is flat at 60 between -120 and 80,
    // and is down again at about 313. It crosses the seam at y = 0 near x = -220 and x = 180.
    const auto hill = [](float x) { return std::clamp(160 - 0.6f * std::abs(x + 20), -40.0f, 100.0f) - 40; };
    Build({[&](Vec2 point) { return point.y < hill(point.x); }});
    const auto walker = AddCharacter({-420, -80});

    for (const MoveDirection direction : {MoveDirection::Right, MoveDirection::Left}) {
        // Some 820 at 90 a second takes over 9 s, hence the 12 allowed.
        EXPECT_TRUE(RunUntil(
            [&] {
                walker->SetNextMovement(direction);
                // Measured under the middle of the feet. On a slope of 0.6 the uphill corner, 16
                // away, stands 9.6 higher and carries the body, so a clearance of that size is
                // normal.
                const float clearance = Feet(walker).y - hill(Feet(walker).x);
                EXPECT_TRUE(clearance > -4 && clearance < 14) << clearance << " at " << Feet(walker).x;
                // A failed EXPECT does not leave the callback, so the run is ended here instead of
                // reporting the same fault at each step.
                return HasFailure() || Feet(walker).x * MovementDirectionToFloat(direction) > 400;
            },
            12));
    }
}

TEST_P(Movement, WalksUpALowStepButNotAHighOneAndSlidesOffSteepGround) {
    // Rises 3 for each 1 to the left, and is 90 above the floor at x = -330, where the slider is
    // dropped from 140.
    const Ground cliff{[](Vec2 point) { return point.x < -300 && point.y < kFloor + 3 * (-300 - point.x); }};
    // The first step is 16 high and gets climbed. The second, at x = 100, adds 30 and acts as a
    // wall, which the walker touches at 84.
    Build(Floor() | Block({-100, kFloor}, {480, kFloor + 16}) | Block({100, kFloor}, {480, kFloor + 46}) | cliff);
    const auto walker = AddCharacter({-200, kFloor});
    Walk(walker, MoveDirection::Right, 4);
    EXPECT_NEAR(Feet(walker).y, kFloor + 16, 0.5f);
    EXPECT_NEAR(Feet(walker).x, 82, 5);

    const auto slider = AddCharacter({-330, kFloor + 140});
    EXPECT_TRUE(RunUntil([&] { return slider->isSlidingRight; }));
    // A body that is sliding gets no jump.
    slider->Jump();
    EXPECT_FALSE(slider->isJumping);
    Run(2);
    EXPECT_NEAR(Feet(slider).y, kFloor, 0.5f);
}

// Ground too steep to stand on gives no jump to a body that lands on it, nor in the moment after it slides off.
TEST_P(Movement, CannotClimbASteepSlopeByJumpingAsItLandsOnIt) {
    constexpr float kLowFloor = 20;
    const auto slope = [](float x) { return kLowFloor + 3 * (-100 - x); };
    Build(Block({-480, -360}, {480, kLowFloor}) |
          Ground{[&](Vec2 point) { return point.x < -100 && point.y < slope(point.x); }});
    // The slope is at 170 under the middle, but at 218 under the left corner, 16 further out, so
    // the fall to the first touch is only about 2.
    const auto climber = AddCharacter({-150, 220});
    ASSERT_TRUE(RunUntil([&] { return climber->IsGrounded(); }));
    const float landing = Feet(climber).y;
    float top = landing;
    float bottom = landing;
    Run(3, [&] {
        climber->SetNextMovement(MoveDirection::Left);
        climber->Jump();
        top = std::max(top, Feet(climber).y);
        bottom = std::min(bottom, Feet(climber).y);
    });
    // Hops from the foot are allowed and reach about 20 + 58.5, far below the landing, so only a
    // gain made on the slope itself can break this.
    EXPECT_LT(top, landing + 1);
    EXPECT_NEAR(bottom, kLowFloor, 0.5f);  // it slid to the foot, and the hops from there do not climb either
}

TEST_P(Movement, JumpsUpThroughASeamIntoARoofAndFallsBack) {
    Build(Block({-480, -360}, {480, -20}) | Block({-480, 70}, {480, 76}));
    const auto jumper = AddCharacter({100, -20});
    const auto lower = jumper->GetCurrentTerrain();

    jumper->Jump();
    // The head starts at 28 and a free jump would take it to about 86, so the roof at 70 is what
    // ends this one.
    ASSERT_TRUE(RunUntil([&] { return !jumper->isJumping; }));
    EXPECT_NEAR(jumper->GetTopCenterPosition().y, 69, 1);
    // With the head at 69 the feet are at 21, above the seam at 0, so the body now belongs to the
    // upper piece. After the fall it must belong to the lower one again.
    EXPECT_NE(jumper->GetCurrentTerrain(), lower);
    Run(1);
    EXPECT_EQ(Feet(jumper).y, -20);
    EXPECT_EQ(jumper->GetCurrentTerrain(), lower);
}

TEST_P(Movement, NeverEntersARoofJustBeyondASeam) {
    Build(Block({-480, -360}, {480, -60}) | Block({-480, 52}, {480, 58}));
    const auto box = AddBox({100, -60}, {32, 48});
    // Each speed makes the steps end at other heights around the seam and the roof. The roof is
    // only 6 thick, and at 600 a second a step of 1/60 s covers 10, so a body could skip past it.
    // The 1.2 s let it settle before the next launch.
    for (int speed = 300; speed <= 600; speed += 20) {
        box->SetVelocityY(static_cast<float>(speed));
        Run(1.2f, [&] { ASSERT_LE(box->GetTopCenterPosition().y, 54) << "launched at " << speed; });
    }
}

TEST_P(Movement, LandsOnThinGroundAtFullSpeed) {
    Build(Block({-480, -16}, {0, -10}) | Block({0, -300}, {480, -294}));
    // Starting 3 higher each time shifts where the steps end relative to ground that is 6 thick,
    // so a fall that steps over it should show in one of the ten drops.
    for (int drop = 0; drop < 10; ++drop) {
        const auto high = AddBox({-400 + drop * 40, 280 + drop * 3});
        const auto low = AddBox({40 + drop * 40, 280 + drop * 3});
        Run(1.6f);
        EXPECT_EQ(Feet(high).y, -10) << drop;
        EXPECT_EQ(Feet(low).y, -294) << drop;
    }
}

TEST_P(Movement, MayStillJumpJustAfterWalkingOffALedgeAndAsHigh) {
    Build(Block({-480, -360}, {-100, kFloor}));
    for (const bool isInTime : {true, false}) {
        const auto walker = AddCharacter({-150, kFloor});
        ASSERT_TRUE(RunUntil([&] {
            walker->SetNextMovement(MoveDirection::Right);
            return !walker->IsGrounded();
        }));
        // The grace after leaving the ledge is shorter than 0.1 s, so the late walker must be
        // refused.
        if (!isInTime) Run(0.1f);
        // The body may have begun to sink already, so the height counts from where it jumps and
        // not from the ledge.
        const float takeOff = Feet(walker).y;
        walker->Jump();
        EXPECT_EQ(walker->isJumping, isInTime);
        float top = takeOff;
        Run(1, [&] { top = std::max(top, Feet(walker).y); });
        if (isInTime) {
            EXPECT_NEAR(top - takeOff, 58.5f, 0.25f);  // as high as from the ground, on any screen
        }
        walker->Disable();
    }
}

TEST_P(Movement, CountsAsLostOnlyWhileFallingOutOfTheLevel) {
    // A single unit of ground leaves the box nothing to land on.
    Build(Block({0, 0}, {1, 1}));
    const auto box = AddBox({-200, 300});
    box->SetVelocityY(600);
    Run(1.8f);
    ASSERT_FALSE(box->IsInsideTerrain());
    // The box has left over the top, and time spent outside up there does not make it lost.
    EXPECT_FALSE(box->IsOverOutOfTerrainElapsedTime());

    ASSERT_TRUE(RunUntil([&] { return Feet(box).y < -360; }));
    // The two runs bracket the limit, which lies between 1.3 and 1.7 s below the level.
    Run(1.3f);
    EXPECT_FALSE(box->IsOverOutOfTerrainElapsedTime());
    Run(0.4f);
    EXPECT_TRUE(box->IsOverOutOfTerrainElapsedTime());
}

TEST_P(Movement, ResizesAroundTheFixedEdgeAndResetsToHowItBegan) {
    Build(Floor());
    const auto body = AddCharacter({-100, kFloor});
    // The roof edge is the one that moves, so the feet stay put, and with false the new height
    // applies at once.
    body->ChangeColliderHeight(24, Direction::Roof, false);
    EXPECT_EQ(body->GetTopCenterPosition().y, kFloor + 24);

    // A sixth of a second is a whole number of frames at every rate tested.
    body->ChangeColliderHeight(64, Direction::Roof, true);
    Run(1.0f / 6);
    // Growth runs at 100 a second: 24 + 16.7 = 40.7 by now. The full 64 is reached after 0.4 s,
    // and the height stays there during the walk.
    EXPECT_NEAR(body->GetHeight(), 24 + 100.0f / 6, 0.1f);
    Walk(body, MoveDirection::Right, 1);
    EXPECT_EQ(body->GetHeight(), 64);
    EXPECT_NEAR(Feet(body).y, kFloor, 0.01f);

    // Reset takes the enabled state from this default, so the body ends up disabled. Its size and
    // place return to those it was added with.
    body->default_Enabled = false;
    body->Reset();
    EXPECT_EQ(body->GetHeight(), 48);
    EXPECT_EQ(Feet(body), Vec2(-100, kFloor));
    EXPECT_FALSE(body->IsEnabled());
}

TEST_P(Movement, FliesWithoutGravityUntilAWall) {
    Build(Block({-480, -360}, {-200, 360}));
    const auto flier = Add<JX_PhysicsFlyingCharacter>({-100, 100});
    const float height = Feet(flier).y;
    flier->SetVelocity({});
    // Steered once before the run, not in each step as the walkers are.
    flier->SetNextMovement({-1, 0, 0});
    Run(2);
    // Compared exactly, since even a trace of gravity would change it.
    EXPECT_EQ(Feet(flier).y, height);
    EXPECT_NEAR(flier->GetCenterLeftPosition().x, -200, 2);
}

// Enemies read the side's low-step answer in their own update, after the physics step.
TEST_P(Movement, AContactWithALowStepIsToldApartFromAWallAfterTheStep) {
    // The left block ends at 107, only a little above feet at about 100, so its side is a low
    // step. The right one goes on far above the flier.
    Build(Block({-480, -360}, {-200, 107}) | Block({100, -360}, {480, 360}));
    const auto flier = Add<JX_PhysicsFlyingCharacter>({-100, 100});
    flier->SetVelocity({});
    // If the feet were higher, the flier could pass over the left block without touching its side.
    ASSERT_LT(Feet(flier).y, 105);
    for (const auto& [direction, wall, isLowStep] :
         {std::tuple{-1, Direction::Left, true}, {1, Direction::Right, false}}) {
        flier->SetNextMovement({direction, 0, 0});
        Run(5);
        EXPECT_NEAR(Feet(flier).x, direction < 0 ? -190.0f : 90.0f, 3);
        EXPECT_EQ(flier->IsCollisionWithLessthanMaxTerrainAngle(wall), isLowStep);
        // After crossing over, nothing of the first contact may linger on the opposite side.
        EXPECT_FALSE(flier->IsCollisionWithLessthanMaxTerrainAngle(Opposite(wall)));
    }
}

TEST_P(Movement, LongFramesAreSkippedUntilTheyPersist) {
    Build(Floor());
    const auto box = AddBox({100, 200});
    const Vec2 before = Feet(box);
    // Each step now lasts a quarter of a second. The box hangs still for 21 of them and falls with
    // the 22nd, so a lasting low rate does not freeze the level.
    Game().SetFps(4);
    Step(21);
    EXPECT_EQ(Feet(box), before);
    Step();
    EXPECT_LT(Feet(box).y, before.y);
}

TEST_P(Movement, BouncesBackThroughASeamEvenFromBeyondItsSpeedLimit) {
    Build(Floor());
    Arena::Paint(TerrainColor::Green, {-480, kFloor - 10}, {480, kFloor});
    const auto box = AddBox({100, 110});
    ASSERT_TRUE(RunUntil([&] { return box->isBouncing; }));
    // The bounce ends at its top, so the feet are read there and should be back at the 110 they
    // fell from.
    ASSERT_TRUE(RunUntil([&] { return !box->isBouncing; }));
    EXPECT_NEAR(Feet(box).y, 110, 2);
}

TEST_P(Movement, JumpsFromAnywhereOnASlopeThatCrossesASeam) {
    const auto slope = [](float x) { return 0.6f * (x - 200); };
    Build({[&](Vec2 point) { return point.y < slope(point.x); }});
    // The slope meets the seam at x = 200. These columns put the ground under the middle between
    // -18 and 10.8, on both sides of it.
    for (int column = 170; column < 220; column += 4) {
        const auto x = static_cast<float>(column);
        const auto jumper = AddCharacter({x, slope(x) + 2});
        Run(0.3f);
        const float ground = Feet(jumper).y;
        jumper->Jump();
        Run(0.3f);
        // By 0.3 s a free jump is well past 40, so one cut short at the seam fails here.
        EXPECT_GT(Feet(jumper).y, ground + 40) << x;
        jumper->Disable();
    }
}

TEST_P(Movement, StopsAtAWallWhoseFootIsJustUnderASeam) {
    // Only 10 of the wall lies below the seam at 0. That is less than the 16 a walker climbs as a
    // step, so the lower piece alone does not show that this is a wall.
    Build(Block({-480, -360}, {480, -10}) | Block({200, -10}, {480, 200}));
    const auto walker = AddCharacter({100, -10});
    Walk(walker, MoveDirection::Right, 2);
    EXPECT_NEAR(Feet(walker).x, 184, 2);
    EXPECT_EQ(Feet(walker).y, -10);
}

TEST_P(Movement, FeelsNoRoofWhileStandingWhereASlopeCrossesASeam) {
    Build({[](Vec2 point) { return point.y < 0.3f * (point.x - 200); }});
    for (int column = 180; column < 210; column += 2) {
        const auto x = static_cast<float>(column);
        const auto stander = Arena::AddCharacter({x, 6});
        // There is no roof in this ground, so a hit in any single step is a false one.
        Run(0.6f, [&] { ASSERT_FALSE(stander->collisionInfo.Roof.HasCollided()) << x; });
        EXPECT_TRUE(stander->IsGrounded()) << x;
        stander->Disable();
    }
}

// Each piece answers only for its own cells, and a wall may begin right at the edge of the next.
TEST_P(Movement, StopsAtAWallThatBeginsAtOrJustBeyondASeam) {
    constexpr float kUpperFloor = 100;
    // The lower wall begins at x = 2, just past the seam, for the two bodies going right. The
    // upper one ends exactly on x = 0 for the one going left. The slab between them is the upper
    // floor.
    Build(Floor() | Block({2, kFloor}, {100, -100}) | Block({-480, 0}, {480, kUpperFloor}) |
          Block({-100, kUpperFloor}, {0, 200}));
    const auto rightward = AddCharacter({-100, kFloor});
    const auto leftward = AddCharacter({100, kUpperFloor});
    const auto flier = Add<JX_PhysicsFlyingCharacter>({-100, -150});
    flier->SetVelocity({});
    Run(3, [&] {
        rightward->SetNextMovement(MoveDirection::Right);
        leftward->SetNextMovement(MoveDirection::Left);
        flier->SetNextMovement({1, 0, 0});
    });
    EXPECT_NEAR(rightward->GetCenterRightPosition().x, 2, 3);
    EXPECT_NEAR(leftward->GetCenterLeftPosition().x, 0, 3);
    EXPECT_NEAR(flier->GetCenterRightPosition().x, 2, 3);
}

TEST_P(Movement, HitsARoofThatBeginsJustBeyondASeam) {
    constexpr float kLowRoof = -160;
    constexpr float kUpperFloor = 20;
    constexpr float kHighRoof = 60;
    Build(Floor() | Block({0, kLowRoof}, {100, -100}) | Block({-480, 0}, {480, kUpperFloor}) |
          Block({-100, kHighRoof}, {0, 120}));
    // Each jumper stands 8 to one side of the seam at x = 0 and its roof begins on the other, so
    // only 8 of its width of 32 is under that roof.
    for (const auto& [feet, roof] : {std::pair{Vec2(-8, kFloor), kLowRoof}, {Vec2(8, kUpperFloor), kHighRoof}}) {
        const auto jumper = AddCharacter(feet);
        const float clearance = roof - jumper->GetTopCenterPosition().y;
        jumper->Jump();
        float top = jumper->GetTopCenterPosition().y;
        Run(1.5f, [&] { top = std::max(top, jumper->GetTopCenterPosition().y); });
        EXPECT_LT(top, roof + 10) << feet.x;
        EXPECT_GT(top, roof - clearance / 2) << feet.x;
        jumper->Disable();
    }
}

// Ground that ends at a seam is only in one piece, but it holds a body as far out as any other ledge does.
TEST_P(Movement, LeavesALedgeThatEndsAtASeamAsAnyOther) {
    constexpr float kLedge = -100;
    constexpr float kUpperLedge = 80;
    Build(Floor() | Block({0, kFloor}, {100, kLedge}) | Block({-480, 0}, {480, 20}) |
          Block({-100, 20}, {0, kUpperLedge}));
    // How far past the edge the centre gets before the body falls, walking off in that direction.
    const auto overhang = [&](Vec2 start, MoveDirection direction, float edge) {
        const auto walker = AddCharacter(start);
        bool sawTheBorder = false;
        float reached = 0;
        RunUntil([&] {
            walker->SetNextMovement(direction);
            sawTheBorder = sawTheBorder || walker->IsAtTerrainBorder();
            // Keeps the last x at which the feet were still level with the ledge. A drop of 1
            // counts as falling.
            if (Feet(walker).y > start.y - 1) reached = Feet(walker).x;
            return Feet(walker).y < start.y - 1;
        });
        walker->Disable();
        EXPECT_TRUE(sawTheBorder) << edge;
        return (reached - edge) * MovementDirectionToFloat(direction);
    };
    // The edge at x = 100 is away from any seam and gives the measure for the two that end at x =
    // 0.
    const float anywhere = overhang({50, kLedge}, MoveDirection::Right, 100);
    EXPECT_GT(anywhere, 10);
    EXPECT_NEAR(overhang({50, kLedge}, MoveDirection::Left, 0), anywhere, 3);
    EXPECT_NEAR(overhang({-50, kUpperLedge}, MoveDirection::Right, 0), anywhere, 3);

    // Spans -18 to 2, so just 2 of it is over the ledge, while its middle is over the neighbouring
    // piece.
    const auto box = AddBox({-8, -40});
    Run(1);
    EXPECT_NEAR(Feet(box).y, kLedge, 0.5f);
}
