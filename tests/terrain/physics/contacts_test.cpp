/*
 * Brings bodies into contact with each other and checks what both sides feel: pushing, stacking,
 * riding, bouncing, refusing a pair and sleeping. A test builds its ground first, then adds
 * bodies, then lets time pass with Run, Walk or RunUntil, whose callbacks steer bodies or check
 * them between steps. The suite runs over the rates in kFrameRates, so results that depend on
 * where a step happens to end carry a tolerance. Many distances follow from two sizes: a box is 20
 * by 20 and a character is 32 wide.
 */
#include "terrain/physics/body_test.h"
#include "terrain/physics/physics_solid_movable.h"

using Contacts = BodyTest;
INSTANTIATE_TEST_SUITE_P(Rates, Contacts, kFrameRates);

TEST_P(Contacts, ACharacterPushesARowOfBoxesUntilAWallStopsThem) {
    Build(Room());
    for (const MoveDirection direction : {MoveDirection::Right, MoveDirection::Left}) {
        // The sign mirrors the whole layout, so one set of distances serves both directions.
        const float sign = MovementDirectionToFloat(direction);
        const auto pusher = AddCharacter({kRoomCenter - 80 * sign, kFloor});
        const auto nearBox = AddBox({kRoomCenter - 40 * sign, kFloor});
        const auto farBox = AddBox({kRoomCenter, kFloor});
        Walk(pusher, direction, 6);

        EXPECT_NEAR(Feet(farBox).x, kRoomCenter + 90 * sign, 2.5f);
        // Touching bodies stand half their widths apart: 10 + 10 between the boxes, 16 + 10
        // between character and box. The far box stops at 90 because its side then meets a wall
        // 100 from the centre.
        EXPECT_NEAR((Feet(farBox).x - Feet(nearBox).x) * sign, 20, 0.5f);
        EXPECT_NEAR((Feet(nearBox).x - Feet(pusher).x) * sign, 26, 0.5f);
        EXPECT_TRUE(pusher->isPushingSomething);
        EXPECT_TRUE(nearBox->IsConnectedToStatic(sign > 0 ? Direction::Right : Direction::Left));
        // The second pass uses the same room, so the first row has to be out of the way.
        for (const Ref<JX_Physics> body : {Ref<JX_Physics>(pusher), {nearBox}, {farBox}}) body->Disable();
    }
}

// However far a step carries the pair, the one that is caught up must feel the touch as the one that catches it does:
// a walker that bites what runs into its back depends on it.
TEST_P(Contacts, BothBodiesFeelACatchFromBehind) {
    Build(Floor());
    for (const MoveDirection direction : {MoveDirection::Right, MoveDirection::Left}) {
        const float sign = MovementDirectionToFloat(direction);
        const Direction ahead = sign > 0 ? Direction::Right : Direction::Left;
        const auto catcher = AddCharacter({-150 * sign, kFloor});
        const auto leader = AddCharacter({-100 * sign, kFloor});
        // Slower than the catcher, which walks at 90, so the gap closes by about 20 a second. The
        // centres start 50 apart and touch at 32, which takes roughly one of the three seconds.
        leader->maxVelocityDefault.x = 70;
        int touches = 0;
        Run(3, [&] {
            const bool caught = catcher->IsCollisionWithObject(ahead, leader);
            // Compared between steps, not at the end, so a touch that only one side feels fails
            // even if it lasts a single step.
            ASSERT_EQ(leader->IsCollisionWithObject(Opposite(ahead), catcher), caught) << touches;
            touches += caught;
            leader->SetNextMovement(direction);
            catcher->SetNextMovement(direction);
        });
        // Without this, a pair that never met would pass the comparison as well.
        EXPECT_GT(touches, 0);
        EXPECT_NEAR((Feet(leader).x - Feet(catcher).x) * sign, 32, 0.5f);
        leader->Disable();
        catcher->Disable();
    }
}

TEST_P(Contacts, PushingABoxIntoAGreenWallBouncesThePusher) {
    Build(Room());
    const auto pusher = AddCharacter({kRoomCenter, kFloor});
    const auto box = AddBox({kRoomCenter + 70, kFloor});
    // The painted area begins 2 above the floor, so the wall turns green but the ground walked on
    // does not.
    Arena::Paint(TerrainColor::Green, {kRoomCenter, kFloor + 2}, {480, 0});
    EXPECT_TRUE(RunUntil([&] {
        pusher->SetNextMovement(MoveDirection::Right);
        return pusher->GetNumBounces() > 0;
    }));
    // The pusher is still steered right while its speed points left, and it never reaches the wall
    // itself, as the box is in between.
    EXPECT_LT(pusher->GetVelocity().x, 0);
    EXPECT_GT(box->GetNumBounces(), 0);
}

// A drop onto green with an edge over a deck flush with the floor touches both, in one step or in two, as the frame
// rate has it. The deck takes the landing either way: a bounce must not keep its speed and lose the steering that ends
// it at the height fallen from.
TEST_P(Contacts, ADeckFlushWithGreenTakesTheLandingAtAnyFrameRate) {
    // The notch is 80 wide and 20 deep. The deck is as wide and 12 high, set 12 below the floor,
    // so its top is level with the green around it.
    Build({[](Vec2 point) { return point.y < kFloor && !(point.x > 100 && point.x < 180 && point.y > kFloor - 20); }});
    Arena::Paint(TerrainColor::Green);
    const auto deck = Add<JX_PhysicsSolidMovable>({140, kFloor - 12}, {80, 12});
    ASSERT_EQ(deck->GetTopCenterPosition().y, kFloor);

    // With a half width of 10 the body spans 85 to 105, so 5 of it comes down on the deck and the
    // rest on green.
    const auto ball = AddBox({95, kFloor + 150});
    ASSERT_TRUE(RunUntil([&] { return ball->IsGrounded(); }));
    // Measured from the landing on, so the drop itself does not count and a rise of 1 or more is a
    // bounce.
    float top = Feet(ball).y;
    Run(1.5f, [&] { top = std::max(top, Feet(ball).y); });
    EXPECT_LT(top, kFloor + 1);
    EXPECT_EQ(Feet(ball).y, kFloor);
    EXPECT_FALSE(ball->isBouncing);
}

TEST_P(Contacts, BoxesStackAndTheUpperOneRidesAlong) {
    Build(Floor());
    const auto cart = AddBox({-100, kFloor}, {80, 20});
    const auto rider = AddBox({-100, kFloor + 60});
    Run(1);
    EXPECT_NEAR(Feet(rider).y, kFloor + 20, 0.01f);
    EXPECT_TRUE(rider->IsGrounded());
    // Being grounded does not imply terrain: here another body is the ground.
    EXPECT_FALSE(rider->IsOnTerrain());

    Run(3, [&] { cart->SetVelocityX(80); });
    EXPECT_GT(Feet(cart).x, 90);
    // The rider may slip, but at 45 from the middle it still overlaps a cart that reaches 40 to
    // each side, since it is itself 10 to a side.
    EXPECT_NEAR(Feet(rider).x, Feet(cart).x, 45);
    EXPECT_NEAR(Feet(rider).y, kFloor + 20, 0.01f);
}

TEST_P(Contacts, ALiftCarriesACharacterUpThroughASeamAndDownAgain) {
    Build(Floor());
    const auto lift = Add<JX_PhysicsSolidMovable>({100, -100}, {80, 20});
    const auto rider = AddCharacter({100, -80});
    // The top of the lift starts at -80, rises 60 * 3 = 180 to 100, then sinks 25 * 3 = 75 to 25,
    // crossing the seam at 0 on the way up.
    for (const float speed : {60.0f, -25.0f}) {
        Run(3, [&] {
            lift->nextPosition.y += speed * Frame();
            ASSERT_NEAR(Feet(rider).y, lift->GetTopCenterPosition().y, 2);
        });
    }
    EXPECT_NEAR(Feet(rider).y, 25, 2);
}

TEST_P(Contacts, ABoxIsThrownOffACharactersHead) {
    Build(Floor());
    const auto character = AddCharacter({100, kFloor});
    // Only 4 off the character's middle, so it comes down on the head and not beside it.
    const auto box = AddBox({104, kFloor + 90});
    Run(2);
    EXPECT_EQ(Feet(box).y, kFloor);
    EXPECT_GE(box->GetCenterLeftPosition().x, character->GetCenterRightPosition().x);
}

TEST_P(Contacts, SlidingBoxesExchangeSpeeds) {
    Build(Floor());
    Arena::Paint(TerrainColor::Blue);
    const auto left = AddBox({100, kFloor});
    const auto right = AddBox({140, kFloor});
    left->SetVelocityX(120);
    right->SetVelocityX(-40);
    Run(0.3f);
    // The speeds change owners whole: -40 goes left and 120 goes right. Each has lost 9 by the
    // end, a slowing of 30 a second over 0.3 s.
    EXPECT_NEAR(left->GetVelocity().x, -31, 0.1f);
    EXPECT_NEAR(right->GetVelocity().x, 111, 0.1f);
}

TEST_P(Contacts, EitherBodyCanRefuseAPair) {
    Build(Floor());
    const auto shelf = Add<JX_Physics>({100, kFloor + 40}, {400, 10});
    const auto restsOnShelf = [&](auto prepare) {
        const auto box = AddBox({100, kFloor + 80});
        prepare(*box);
        // The box was added before prepare changed it, so its layers are worked out again before
        // the first step.
        box->RecalculateCollisionsLayers();
        Run(1);
        box->Disable();
        return Feet(box).y > kFloor;
    };
    // One layer is refused by the shelf. A plain box still rests on it, a Coconut box is turned
    // away by the shelf, and the last two boxes do the refusing themselves.
    shelf->doNotCollisionWith = {CollisionLayer::Coconut};
    EXPECT_TRUE(restsOnShelf([](JX_Physics&) {}));
    EXPECT_FALSE(restsOnShelf([](JX_Physics& box) { box.SetCollisionLayer(CollisionLayer::Coconut); }));
    EXPECT_FALSE(restsOnShelf([](JX_Physics& box) { box.doNotCollisionWith = {CollisionLayer::Standard}; }));
    EXPECT_FALSE(restsOnShelf([](JX_Physics& box) { box.SetIgnoreObjectsCollisions(true); }));
}

TEST_P(Contacts, BodiesPooledBeforeTheLevelBeganStillCollide) {
    Build(Floor());
    const auto lower = AddBox({100, kFloor});
    const auto upper = AddBox({100, kFloor + 60});
    lower->Disable();
    upper->Disable();
    // The order matters: both bodies are already disabled when the level starts, so enabling them
    // afterwards has to bring them back into the collision checks.
    JX_PhysicsManager::Instance->InitializeLevel();
    JX_PhysicsManager::Instance->ReturnToLastCheckPoint();
    lower->Enable();
    upper->Enable();
    Run(1);
    EXPECT_NEAR(Feet(upper).y, kFloor + 20, 0.01f);
}

TEST_P(Contacts, PushingALoopOfContactsEnds) {
    Build(Floor());
    const auto pusher = AddCharacter({120, kFloor});
    const auto first = AddBox({60, kFloor});
    const auto second = AddBox({60, kFloor});
    // Too short to arrive: at 90 a second it covers at most 18 of the 34 between them. It only
    // gives the pusher a leftward speed to pass on.
    Walk(pusher, MoveDirection::Left, 0.2f);

    // Bodies that appear on one spot each take the other to be on their left.
    JX_PhysicsManager::Instance->CheckCollisionsForNewEnabledObject(first);
    JX_PhysicsManager::Instance->CheckCollisionsForNewEnabledObject(second);
    ASSERT_TRUE(first->IsCollisionWithObject(Direction::Left, second));
    ASSERT_TRUE(second->IsCollisionWithObject(Direction::Left, first));
    // The contacts now lead from first to second and back to first. A push handed along them must
    // come to an end, or this call would not return.
    pusher->AddCollisionWithObject(Direction::Left, first);
    EXPECT_LT(first->GetVelocity().x, 0);
}

TEST_P(Contacts, FarBodiesSleepUntilTheyAreNear) {
    Build(Floor());
    float& radius = JX_PhysicsManager::Instance->physicsUpdateRadium;
    // The reference changes the manager's own radius, so the usual value is kept to be put back
    // below.
    const float usual = std::exchange(radius, 100);
    const auto sleeper = AddBox({-300, 0});
    const auto insomniac = AddBox({-400, 0});
    insomniac->disableAutoSleeping = true;
    Run(1);
    EXPECT_TRUE(sleeper->IsSleeping());
    // Asleep, the box hangs in the air without even falling, while the one further out, which may
    // not sleep, has reached the floor.
    EXPECT_EQ(Feet(sleeper).y, 0);
    EXPECT_EQ(Feet(insomniac).y, kFloor);

    radius = usual;
    Run(1);
    EXPECT_EQ(Feet(sleeper).y, kFloor);
}

TEST_P(Contacts, APushedBoxStopsAtAWallThatBeginsAtASeam) {
    // Below the seam the wall fills x from -100 to 0, above it from 0 to 100. Both faces lie
    // exactly on x = 0, one for each direction, and the slab up to 20 is the upper floor.
    Build(Floor() | Block({-100, kFloor}, {0, 0}) | Block({0, 0}, {100, 100}) | Block({-480, 0}, {480, 20}));
    for (const auto& [feet, direction] :
         {std::pair{Vec2(60, kFloor), MoveDirection::Left}, {Vec2(-60, 20), MoveDirection::Right}}) {
        const float sign = MovementDirectionToFloat(direction);
        const auto box = AddBox(feet);
        const auto pusher = AddCharacter(feet - Vec2(60 * sign, 0));
        Walk(pusher, direction, 3);
        // The face is at 0 and the box is 10 to a side, so it rests at 10 when pushed left and at
        // -10 when pushed right.
        EXPECT_NEAR(Feet(box).x, -10 * sign, 2) << feet.y;
        EXPECT_NEAR(Feet(box).y, feet.y, 0.5f);
    }
}
