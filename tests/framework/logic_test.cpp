/*
 * Checks how logic objects are stepped and how triggers open what depends on them. Probes write
 * their calls to a shared journal, so the order and number of entries show which objects the world
 * reached in a frame. Some tests call UpdateLogic or the trigger's methods directly, to test one
 * object without the world's walk; the others go through Step or Play.
 */
#include "framework/logic/logic_activable_by_triggers.h"
#include "framework/logic/logic_zezo_trigger.h"
#include "framework/probe.h"
#include "framework/three_rooms_test.h"

namespace {

using enum LogicState;

class Logic : public ThreeRoomsTest {
protected:
    Ref<Object> Create(const std::string& yaml, Vec3 position = {}) {
        // Each call overwrites the same template file, which is loaded straight afterwards. A
        // block of YAML must start on a new line and be indented below the name.
        AddFile("templates/made.yaml", "Made: " + yaml);
        return World().CreateGameObject(engine::Template::Load("Made"), position);
    }
};

TEST_F(Logic, EntersTheStateItAskedForOneStepLaterAndNoticesPausesOnce) {
    const auto probe = Probe::Create("P");
    probe->wanted = Walk;
    // The first update only takes note of the wanted state, and the second enters it.
    probe->UpdateLogic();
    EXPECT_EQ(probe->GetCurrentState(), Idle);
    probe->UpdateLogic();
    EXPECT_EQ(probe->GetCurrentState(), Walk);

    World().Pause();
    probe->UpdateLogic();
    probe->UpdateLogic();
    World().Unpause();
    probe->UpdateLogic();
    probe->UpdateLogic();
    // Two updates ran during the pause and two after it, yet there is one Stop and one Start.
    EXPECT_EQ(Probe::TakeJournal(), (Journal{"P.Step", "P.Step", "P.Stop", "P.Step", "P.Start", "P.Step"}));
}

TEST_F(Logic, StepsInOrderOfNameWhateverTheCase) {
    for (const char* name : {"b", "C", "A", "B"}) Probe::Create(name);
    Step();
    // b and B are equal when case is ignored, so they keep the order in which they were created.
    EXPECT_EQ(Probe::TakeJournal(), (Journal{"A.Step", "b.Step", "B.Step", "C.Step"}));
}

TEST_F(Logic, ChangesToTheListDuringAWalkSkipAndRepeatNothing) {
    const auto a = Probe::Create("A"), b = Probe::Create("B"), c = Probe::Create("C");
    Probe::Create("D");
    // Runs while the world is walking its list. A has had its step and gets no second one for
    // being added again, C is gone before its turn, and AA, which sorts before B, still gets its
    // first step at the end of this walk. The next frame has them all in order.
    b->nextStep = [&] {
        World().RemoveLogicObject(a);
        World().AddLogicObject(a, true);
        World().DestroyGameObject(c->Owner(), true);
        World().SetZezoType(ZezoType::BabyZezo);
        Probe::Create("AA");
    };
    Step();
    EXPECT_EQ(Probe::TakeJournal(), (Journal{"A.Step", "B.Step", "D.Step", "AA.Step"}));
    Step();
    EXPECT_EQ(Probe::TakeJournal(), (Journal{"A.Step", "AA.Step", "B.Step", "D.Step"}));
}

TEST_F(Logic, AFaultInOneObjectDoesNotStopTheOthers) {
    Probe::Create("A")->nextStep = [] { Ref<Object>()->SetActive(true); };
    Probe::Create("B");
    Step();
    // A notes its step before the fault, so both entries are there, and the fault itself ends up
    // among the errors.
    EXPECT_EQ(Probe::TakeJournal(), (Journal{"A.Step", "B.Step"}));
    EXPECT_EQ(Game().TakeErrors().size(), 1u);
}

TEST_F(Logic, DistantObjectsRestIfTheyAskTo) {
    const auto probe = Probe::Create("Far");
    probe->Owner().SetX(5000);
    probe->updateOnlyIfInsidePhysicsRadium = true;
    Step();
    EXPECT_EQ(Probe::TakeJournal(), Journal{});
    // The offset widens the radius, so the object is in range again without having moved.
    probe->radiumOffset = 5000;
    Step();
    EXPECT_EQ(Probe::TakeJournal(), Journal{"Far.Step"});
}

TEST_F(Logic, AZezoTriggerCanWaitForTheCameraAndOpensWhatDependsOnIt) {
    const auto object = Create(R"(
      components:
        JX_PhysicsTrigger: {physicsWidth: 200, physicsHeight: 200}
        JX_LogicZezoTrigger: {initialState: Disactivated, activateOnlyWhenZezo: true}
      children:
        - {name: Door, components: {JX_LogicActivableByTriggers: {triggers: [..]}}})",
                               {500, 110, 0});
    const auto trigger = object->GetComponent<JX_LogicTrigger>();

    // At 430 the Zezo is inside the trigger but still in the first room, which ends at 480, while
    // the trigger stands at 500 in the next. It is therefore listed as inside and the trigger
    // stays shut.
    PutZezoAt(430);
    Step(10);
    EXPECT_EQ(trigger->GetObjectsInsideTrigger().size(), 1u);
    EXPECT_EQ(trigger->GetCurrentState(), Disactivated);
    Play("expect Door is Disactivated");

    // Past 480 the camera moves to the trigger's room and the door opens. At 800 the Zezo has left
    // the trigger, which closes it again.
    PutZezoAt(520);
    Play("until Door is Activated within 1");
    PutZezoAt(800);
    Play("until Door is Disactivated within 1");
}

TEST_F(Logic, ATriggerIsReleasedByABodyThatIsDestroyedInsideIt) {
    const auto trigger = engine::CreateObject("Plate")->AddComponent<JX_LogicTrigger>();
    const auto body = engine::CreateObject("Crate")->AddComponent<JX_Physics>();
    trigger->PhysicsTriggerEnter(body);
    EXPECT_FALSE(trigger->IsActivated());
    body->canActivateTriggers = true;
    // The body gains the right to activate after it has entered, so staying inside has to be
    // enough.
    trigger->PhysicsTriggerStay(body);
    EXPECT_TRUE(trigger->IsActivated());
    // No exit is ever reported for the body, so the trigger must let go because the body no longer
    // exists.
    engine::DestroyImmediate(body->Owner());
    EXPECT_FALSE(trigger->IsActivated());
}

}  // namespace
