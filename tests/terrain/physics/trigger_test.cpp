/*
 * Checks what a trigger reports as bodies enter, stay and leave, and that handlers may change the
 * scene meanwhile. Listen returns a record that collects crossings as one string, so their order
 * and number are compared together, and also counts stays. Either a body walks through or the
 * trigger is moved onto resting bodies.
 */
#include "terrain/physics/body_test.h"
#include "terrain/physics/physics_trigger.h"

using Trigger = BodyTest;
INSTANTIATE_TEST_SUITE_P(Rates, Trigger, kFrameRates);

TEST_P(Trigger, BothSidesHearABodyWalkThroughUnhindered) {
    Build(Floor());
    const auto trigger = Add<JX_PhysicsTrigger>({0, kFloor}, {40, 100});
    // Overlaps the first trigger but is above the walker's head at 48, so any extra crossing would
    // come from the triggers meeting each other.
    Add<JX_PhysicsTrigger>({10, kFloor + 60});
    const auto walker = AddCharacter({-80, kFloor});
    walker->SetIgnoreObjectsCollisions(true);
    const auto sides = {Listen(trigger), Listen(walker)};

    Walk(walker, MoveDirection::Right, 2);
    EXPECT_GT(Feet(walker).x, 80);
    for (const auto heard : sides) {
        EXPECT_EQ(heard->crossings, "enter exit ");
        // The overlap lasts for both widths, 72 at 90 a second, or 0.8 s.
        EXPECT_NEAR(heard->stays * Frame(), (40 + 32) / 90.0f, 0.05f);
    }
}

TEST_P(Trigger, PausingHoldsExitsBackAndDisablingSendsThem) {
    Build(Floor());
    const auto trigger = Add<JX_PhysicsTrigger>({100, kFloor}, {200, 100});
    const auto heard = Listen(trigger);
    const auto first = AddBox({60, kFloor});
    AddBox({100, kFloor});
    const auto doomed = AddBox({140, kFloor});
    // The boxes start inside, so their entering is dropped from the record.
    heard->crossings.clear();

    engine::DestroyImmediate(doomed->Owner());
    trigger->Owner().Send(msg::Pause);
    first->Disable();
    Run(0.2f);
    EXPECT_EQ(heard->crossings, "");
    trigger->Owner().Send(msg::Unpause);
    Run(Frame());
    EXPECT_EQ(heard->crossings, "exit ");
    trigger->Disable();
    // Three bodies were inside but only two exits are heard.
    EXPECT_EQ(heard->crossings, "exit exit ");
    EXPECT_TRUE(trigger->GetInsideTriggerObjects().empty());
}

TEST_P(Trigger, HandlersMayDisableAndDestroyInMidStep) {
    Build(Floor());
    const auto trigger = Add<JX_PhysicsTrigger>({100, 100}, {200, 100});
    const auto heard = Listen(trigger);
    const std::array boxes{AddBox({60, kFloor}), AddBox({100, kFloor}), AddBox({140, kFloor})};
    const auto moveTo = [&](float y) {
        trigger->nextPosition.y = y;
        Run(Frame());
    };

    moveTo(kFloor);
    heard->onCrossing = [&](Ref<JX_Physics> body) {
        // The body is already off the list when its exit is announced.
        EXPECT_FALSE(trigger->IsInsideTrigger(body));
        // Disabled during the first exit, the trigger must still send the other two, once each.
        trigger->Disable();
    };
    moveTo(100);
    EXPECT_EQ(heard->crossings, "enter enter enter exit exit exit ");

    // Destroys each body while its entering is being handled.
    heard->onCrossing = [](Ref<JX_Physics> body) { engine::DestroyImmediate(body->Owner()); };
    trigger->Enable();
    moveTo(kFloor);
    for (const auto box : boxes) EXPECT_FALSE(box);
    EXPECT_TRUE(trigger->GetInsideTriggerObjects().empty());
}
