/*
 * Checks how objects, components, messages, routines and transforms behave from frame to frame.
 * Witness writes its callbacks to a Diary that belongs to the current world, and the tests compare
 * the order of the entries. To make something fail or change in the middle of a callback, a test
 * gives a Witness a cue and an act. Step moves the world on, so what is expected before and after
 * it tells immediate effects from deferred ones.
 */
#include <set>

#include "engine/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const engine::Message<> kPing{"Ping"};
const engine::Message<int> kCount{"Count"};

struct Diary {
    std::vector<std::string> entries;
};

// Leaves an empty list behind, so a check sees only what happened since the last call. Call it
// once after setting up, or the create entries turn up in the comparison.
std::vector<std::string> TakeDiary() {
    return std::exchange(engine::WorldLocal<Diary>().entries, {});
}

/// Writes down what happens to it, and does what the test tells it to.
struct Witness : engine::Component {
    static void Describe(engine::Schema<Witness>& schema) {
        schema.On(kPing, &Witness::Ping).On(kCount, &Witness::Count);
    }

    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }
    void Ping() { Note("ping"); }
    void Count(int count) { Note(std::to_string(count)); }

    // The entry is written before act runs, so whatever act causes appears after it. Set act along
    // with cue, as calling an empty std::function throws.
    void Note(const std::string& event) {
        engine::WorldLocal<Diary>().entries.push_back(Name() + " " + event);
        if (event == cue) act();
    }

    std::string cue;
    std::function<void()> act;
};

Ref<Witness> AddWitness(const std::string& name, Ref<Object> parent = nullptr) {
    const auto object = engine::CreateObject(name);
    object->SetParent(parent);
    return object->AddComponent<Witness>();
}

using Scene = EngineTest;

TEST_F(Scene, LoadsOnTheNextFrameAndRunsCallbacksInPhases) {
    registry.Add<Witness>();
    AddWitness("kept")->Owner().KeepAcrossScenes();
    AddWitness("idle")->Owner().SetActive(false);
    Step();
    TakeDiary();

    LoadScene(R"(objects:
      - {name: a, components: {Witness: }}
      - {name: b, components: {Witness: {enabled: false}}}
      - {name: c, active: false, components: {Witness: }})");
    // b is disabled, so it is created but neither started nor updated; c is inactive and is not
    // even created. Both updates come before the first late update.
    EXPECT_THAT(TakeDiary(), ElementsAre("idle destroy", "a create", "b create", "a start", "kept update", "a update",
                                         "kept late", "a late"));
    EXPECT_EQ(engine::SceneName(), "Test");
    EXPECT_FALSE(engine::Find("c"));

    // c was listed last, so it is the last root. Activating it creates its Witness at once, with
    // no frame in between.
    engine::RootObjects().back()->SetActive(true);
    EXPECT_THAT(TakeDiary(), ElementsAre("c create"));
}

TEST_F(Scene, ReferencesDieWithTheSubtreeAndStayDeadWhenSlotsAreReused) {
    const auto parent = AddWitness("parent");
    const auto child = AddWitness("child", parent->Owner());
    const int lastId = child->Owner().InstanceId();
    engine::Destroy(parent->Owner());
    // Destroying twice counts as once, and the subtree can still be found until the next Step.
    engine::Destroy(parent->Owner());
    EXPECT_TRUE(engine::Find("child"));
    Step();

    // Made only after the others are gone, so that it may take a freed slot; the old references
    // must not come alive with it.
    const auto heir = AddWitness("heir");
    EXPECT_FALSE(parent || child || engine::Find("child"));
    EXPECT_EQ(parent, child);
    EXPECT_GT(heir->Owner().InstanceId(), lastId);
    EXPECT_THROW(child->Ping(), engine::DeadReference);
}

TEST_F(Scene, AFaultIsLoggedAndTheFrameGoesOn) {
    const auto clumsy = AddWitness("clumsy");
    AddWitness("next");
    clumsy->cue = "update";
    // Using a null reference makes this update fail. The other object is still updated, and clumsy
    // itself still gets its late update.
    clumsy->act = [] { Ref<Object>()->SetActive(true); };
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Witness on \"clumsy\"")));
    EXPECT_THAT(TakeDiary(), testing::IsSupersetOf({"next update", "clumsy late"}));
}

TEST_F(Scene, MessagesClimbPastInactiveAndDestroyedObjects) {
    const auto top = AddWitness("top");
    const auto middle = AddWitness("middle", top->Owner());
    const auto leaf = AddWitness("leaf", middle->Owner());
    top->SetComponentEnabled(false);
    middle->Owner().SetActive(false);
    leaf->Owner().AddComponent<Witness>();
    leaf->cue = "7";
    // The first of leaf's two witnesses destroys their object while handling the message. Both
    // note the destruction, the second never sees the 7, and the climb must go on to top all the
    // same.
    leaf->act = [&] { engine::DestroyImmediate(leaf->Owner()); };
    TakeDiary();

    leaf->Owner().SendUpwards(kCount, 7);
    // middle is passed over because it is inactive, but top hears the message although its
    // component is disabled.
    EXPECT_THAT(TakeDiary(), ElementsAre("leaf 7", "leaf destroy", "leaf destroy", "top 7"));
    EXPECT_EQ(middle->Owner().ChildCount(), 0);
}

TEST_F(Scene, MessagesNamedByDataResolveAtRunTime) {
    Object& object = AddWitness("a")->Owner();
    TakeDiary();
    for (const char* name : {"Ping", "Nobody", ""}) object.Send(engine::Message<>(name));
    EXPECT_THAT(TakeDiary(), ElementsAre("a ping"));

    // Count's handler takes an int, so a message without one is logged and the handler is not
    // called.
    object.Send(engine::Message<>("Count"));
    object.Send(engine::Message<>("Nobody"), engine::Receiver::Required);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lacks the value"), HasSubstr("no receiver")));
    EXPECT_THAT(TakeDiary(), IsEmpty());
}

// Counts before its first wait, so the count is 1 as soon as the routine is started. It never ends
// by itself, and ticks must outlive it.
engine::Routine Tick(int* ticks, float seconds) {
    for (;;) {
        ++*ticks;
        co_await engine::Seconds(seconds);
    }
}

TEST_F(Scene, RoutinesWaitInScaledTimeAndAtLeastAFrame) {
    int eager = 0, slow = 0;
    const auto host = AddWitness("host");
    host->StartRoutine(Tick(&eager, 0));
    host->StartRoutine(Tick(&slow, 0.5f));
    EXPECT_EQ(eager, 1);

    engine::SetTimeScale(0.5f);
    // Three frames of 0.25 at half speed make 0.375 scaled seconds, short of 0.5; the fourth
    // reaches it. A wait of zero still costs a frame, so eager is 1 + 4 = 5.
    Step(3, 0.25);
    EXPECT_EQ(slow, 1);
    Step(1, 0.25);
    EXPECT_EQ(slow, 2);
    EXPECT_EQ(eager, 5);

    Step(1, 10);
    // A frame of 10 seconds is cut to a third of a second before scaling, while real time counts
    // it in full: 4 * 0.25 + 10 = 11.
    EXPECT_FLOAT_EQ(engine::DeltaTime(), 0.5f / 3);
    EXPECT_FLOAT_EQ(engine::RealTime(), 11);
}

TEST_F(Scene, RoutinesStopByNameOrWithTheirObject) {
    int named = 0, unnamed = 0, awaited = 0;
    const auto host = AddWitness("host");
    // Two routines share this counter: 2 at the start, 4 after one Step, then both are stopped.
    // unnamed goes 1, 2, 3 and ends with the host.
    host->StartRoutine("Tick", Tick(&named, 0));
    const engine::RoutineHandle second = host->StartRoutine("Tick", Tick(&named, 0));
    host->StartRoutine(Tick(&unnamed, 0));
    // State goes in as parameters, which the coroutine keeps. Captures would live in the lambda
    // object, a temporary that is gone by the time the routine resumes.
    host->StartRoutine([](engine::RoutineHandle other, int* count) -> engine::Routine {
        co_await other;
        ++*count;
    }(second, &awaited));
    Step();
    EXPECT_EQ(awaited, 0);

    host->StartRoutine("Tick", [](Ref<Witness> self) -> engine::Routine {
        // Stops both tickers and this routine too, which may not resume after its next wait. The
        // routine that awaits the second ticker is released by this.
        self->StopRoutines("Tick");
        co_await engine::NextFrame();
        ADD_FAILURE() << "a routine that stopped itself went on";
    }(host));
    Step();
    engine::DestroyImmediate(host->Owner());
    Step();
    EXPECT_EQ(named, 4);
    EXPECT_EQ(unnamed, 3);
    EXPECT_EQ(awaited, 1);
}

MATCHER_P(IsAbout, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

TEST_F(Scene, TransformsComposeAndKeepTheirWorldPoseUnderANewParent) {
    const auto parent = engine::CreateObject("parent");
    const auto child = engine::CreateObject("child");
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 1});
    child->SetPosition({10, 4, -1});
    child->SetParent(parent);
    // The offset (0, 4) turned back by 90 degrees is (4, 0), and half of that under the parent's
    // scale is (2, 0). The angle of -90 reads as 270.
    EXPECT_THAT(child->LocalPosition(), IsAbout(Vec3(2, 0, -1)));
    EXPECT_THAT(child->WorldScale(), IsAbout(Vec3(1)));
    EXPECT_THAT(child->LocalEulerAngles(), IsAbout(Vec3(0, 0, 270)));
    EXPECT_THAT(child->Position(), IsAbout(Vec3(10, 4, -1)));

    parent->Rotate({0, 0, 90});
    // The parent now stands at 180 degrees, so the local x of 2, doubled, points left: 10 - 4 = 6.
    EXPECT_THAT(child->Position(), IsAbout(Vec3(6, 0, -1)));
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(Scene, AnglesReadBackStably) {
    const auto object = engine::CreateObject("object");
    object->SetEulerAngles({135, 0, -30});
    EXPECT_EQ(object->EulerAngles(), Vec3(135, 0, 330));
    for (const Vec3& angles : {Vec3(20, 130, 250), Vec3(0, 180, 0), Vec3(0, 0, 180), Vec3(300, 0, 95)}) {
        EXPECT_THAT(engine::EulerAngles(engine::Euler(angles)), IsAbout(angles));
    }
    // The turn about z comes first and the one about x second: the x axis goes to y, then to z.
    EXPECT_THAT(engine::Euler(90, 0, 90) * Vec3(1, 0, 0), IsAbout(Vec3(0, 0, 1)));
    EXPECT_THAT(engine::EulerAngles(engine::FromToRotation({0, 1, 0}, {0, -2, 0})), IsAbout(Vec3(0, 0, 180)));
    EXPECT_EQ(engine::Normalized(Vec3()), Vec3());
}

TEST_F(Scene, RandomRangesMayBeReversedOrEmpty) {
    std::set<int> rising, falling;
    for (int i = 0; i < 200; ++i) {
        rising.insert(engine::RandomInt(-1, 2));
        // The first bound is included and the second is not, in reverse as well: 2 to -1 gives 2,
        // 1 and 0.
        falling.insert(engine::RandomInt(2, -1));
        EXPECT_THAT(engine::RandomRange(5, 3), testing::FloatNear(4, 1));
    }
    EXPECT_THAT(rising, ElementsAre(-1, 0, 1));
    EXPECT_THAT(falling, ElementsAre(0, 1, 2));
    EXPECT_EQ(engine::RandomInt(4, 4), 4);
}

}  // namespace
