/*
 * Loads templates and scenes from YAML held in memory, then checks the objects they build, the
 * errors they give and what stays loaded. Scenes refer by name to the templates that the fixture
 * registers. The refusal tests load a good scene first and then bad ones over it: each bad one
 * must give a single error, and the good scene must still stand. Those errors have to be taken,
 * since the base fixture fails a test that leaves them behind.
 */
#include "engine/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Numbered as in a C++ enum: Oil is 0, Wax 5 and Gas 6, which the tests read back as integers.
ENGINE_ENUM(Fuel, Oil, Wax = 5, Gas);

struct Wire {
    static void Describe(engine::Schema<Wire>& schema) { schema.Field("to", &Wire::to); }
    Ref<Object> to;
};

struct Flame : engine::Component {};

struct Lamp : engine::Component {
    static void Describe(engine::Schema<Lamp>& schema) {
        schema.Required("flame", &Lamp::flame)
            .Field("fuel", &Lamp::fuel)
            .Field("glow", &Lamp::glow)
            .Field("hours", &Lamp::hours)
            .Field("wires", &Lamp::wires)
            .Field("spark", &Lamp::spark)
            .Rule("cannot burn backwards", [](const Lamp& lamp) { return lamp.hours >= 0; });
    }

    Ref<Flame> flame;
    Fuel fuel = Fuel::Oil;
    Color glow;
    float hours = 1;
    std::vector<Wire> wires;
    engine::Template spark;
};

// Has no Describe of its own, so it is read with the schema inherited from Lamp, and a lookup for
// Lamp finds it through its base.
struct StreetLamp : Lamp {};

/// Stands for a component that asks for more memory than there is.
struct Hoard : engine::Component {
    Hoard() { throw std::bad_alloc(); }
};

class Data : public EngineTest {
protected:
    Data() {
        registry.Add<Flame>();
        registry.Add<StreetLamp>();
        registry.Add<Hoard>();
        AddTemplates(R"(
Lamp:
  at: [1, 2, -6]
  components:
    StreetLamp: {flame: Wick, fuel: Gas, glow: "#ff000080", wires: [{to: Wick}]}
  children:
    - {name: Wick, components: {Flame: }}
Post:
  layer: Street
  children:
    - {template: Lamp, name: Left}
    - {template: Lamp, name: Right, set: {StreetLamp: {hours: 3, spark: Lamp}}}
Egg: {children: [{template: Hen}]}
Hen: {template: Egg}
Spark: {template: Lamp, set: {StreetLamp: {spark: Spark}}}
)");
    }

    static Ref<Lamp> LampOf(std::string_view name) { return engine::Find(name)->GetComponent<Lamp>(); }
};

TEST_F(Data, ScenesOverrideNestedTemplatesAndNamesMeanTheNearestObject) {
    LoadScene(R"(objects:
      - template: Post
        at: [100, 0]
        edit: {Right: {at: [7, 8], set: {StreetLamp: {fuel: Wax, wires: [{to: Switch}, {to: Left/Wick}, {to: ..}]}}}}
      - {name: Switch})");
    const auto left = LampOf("Left");
    const auto right = LampOf("Right");
    // The edit replaces x and y of Right's place and leaves z at the template's -6; Post's [100,
    // 0] is then added, which gives (107, 8, -6).
    EXPECT_EQ(right->Owner().Position(), Vec3(107, 8, -6));
    EXPECT_EQ(right->flame->Owner().Parent(), right->Owner());
    EXPECT_EQ(right->flame->Owner().GetLayer().Name(), "Street");
    // Set by Post, and kept because the scene's edit of the same component names only fuel and
    // wires.
    EXPECT_EQ(right->hours, 3);
    EXPECT_EQ(static_cast<int>(right->fuel), 5);
    EXPECT_EQ(static_cast<int>(left->fuel), 6);
    EXPECT_EQ(left->glow, Color(1, 0, 0, 128 / 255.0f));
    // Switch is listed after the Post that refers to it, so order in the file must not matter. A
    // slash leads down to a child, and two dots mean the parent.
    EXPECT_EQ(right->wires[0].to, engine::Find("Switch"));
    EXPECT_EQ(right->wires[1].to, left->flame->Owner());
    EXPECT_EQ(right->wires[2].to, engine::Find("Post"));
}

TEST_F(Data, InstancesPointInwardAndTemplatesStayInert) {
    const auto original = engine::Template::Load("Lamp");
    EXPECT_EQ(original->GetComponent<Lamp>()->fuel, Fuel::Gas);
    // Loading a template builds its object, but searches must not find it before it is
    // instantiated.
    EXPECT_FALSE(engine::FindComponent<Lamp>());
    EXPECT_FALSE(engine::Template::Load("Nothing"));

    const auto first = engine::Instantiate(original, {5, 5, 0})->GetComponent<Lamp>();
    const auto outside = engine::CreateObject("Outside");
    first->wires.push_back({outside});
    const auto second = engine::Instantiate(first->Owner())->GetComponent<Lamp>();
    EXPECT_EQ(second->Owner().Position(), Vec3(5, 5, 0));
    // References into the copied tree must turn to the copy's own Wick, while the one to Outside,
    // which was not copied, stays as it was.
    EXPECT_EQ(second->flame->Owner(), second->Owner().Child(0));
    EXPECT_EQ(second->wires[0].to, second->Owner().Child(0));
    EXPECT_EQ(second->wires[1].to, outside);
    EXPECT_THAT(engine::FindComponents<Lamp>(), ElementsAre(first, second));
}

TEST_F(Data, AssetsAreFreedOnlyOnceNothingReferencesThem) {
    LoadScene("objects: [{template: Post}]");
    // A Ref does not keep its object alive. The template survives UnloadUnused because Right's
    // spark field still uses it, and is gone once the empty scene has replaced Right.
    const Ref<Object> spark = LampOf("Right")->spark;
    world.GetResources().UnloadUnused();
    EXPECT_TRUE(spark);
    LoadScene("objects: []", "Empty");
    EXPECT_FALSE(spark);
}

TEST_F(Data, BadDataIsRefusedWithItsPlaceAndLeavesTheSceneAlone) {
    // Far names no object, while Fine exists but has no Flame, hence the two different messages.
    // Removing Wick takes away the object that the required flame points to.
    const std::pair<const char*, const char*> kCases[] = {
        {"{name: [}", "Bad.yaml:3"},
        {"{nmae: x}", "Bad.yaml:3: unknown key \"nmae\""},
        {"{template: Lantern}", "Bad.yaml:3: unknown template \"Lantern\""},
        {"{components: {Torch: }}", "Bad.yaml:3: unknown class \"Torch\""},
        {"{components: {StreetLamp: }}", "Bad.yaml:3: StreetLamp: StreetLamp needs \"flame\""},
        {"{template: Lamp, set: {StreetLamp: {heat: 1}}}", "Bad.yaml:3: unknown StreetLamp field \"heat\""},
        {"{template: Lamp, set: {StreetLamp: {fuel: Peat}}}", "Bad.yaml:3: unknown Fuel \"Peat\""},
        {"{template: Lamp, set: {StreetLamp: {flame: Far}}}", "Bad.yaml:3: unknown object \"Far\""},
        {"{template: Lamp, set: {StreetLamp: {flame: Fine}}}", "Bad.yaml:3: unknown Flame \"Fine\""},
        {"{template: Lamp, set: {StreetLamp: {hours: 1h}}}", "Bad.yaml:3: hours: \"1h\" is not a number"},
        {"{template: Lamp, set: {StreetLamp: {hours: -1}}}", "cannot burn backwards"},
        {"{template: Lamp, remove: [Wick]}", "needs \"flame\""},
        {"{template: Lamp, edit: {Glass: {}}}", "Bad.yaml:3: unknown object \"Glass\""},
        {"{template: Egg}", "test.yaml:14: template: \"Egg\" is part of a cycle"},
        {"{template: Spark}", "test.yaml:15: spark: \"Spark\" is part of a cycle"},
        {"{components: {Hoard: }}", "scenes/Bad.yaml: std::bad_alloc"},
    };
    LoadScene("objects: [{name: Old}]");
    for (const auto& [object, refusal] : kCases) {
        LoadScene(std::string("objects:\n  - {name: Fine}\n  - ") + object, "Bad");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(refusal)));
        EXPECT_EQ(engine::SceneLoadStatus(), engine::SceneLoad::Failed);
    }
    // Calls the engine directly, because the fixture's LoadScene would add the very file that has
    // to be absent.
    engine::LoadScene("Absent");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/Absent.yaml")));
    EXPECT_EQ(engine::SceneName(), "Test");
    EXPECT_THAT(engine::RootObjects(), ElementsAre(engine::Find("Old")));
}

/// Lines that each hold the one before them ten times: `line` is given the numbers of both.
std::string TenfoldLines(int count, std::string_view line) {
    std::string yaml;
    // The first line refers to number 0, so the caller must write that one itself. Braces meant
    // for the YAML are doubled in the pattern, as fmt requires.
    for (int number = 1; number <= count; ++number) yaml += fmt::format(fmt::runtime(line), number - 1, number);
    return yaml;
}

// A few short lines stand for huge results: Ten8 would build 10^8 Bombs, and the twelfth alias
// 10^12. The limits must therefore stop the work while it is under way, not measure it afterwards.
TEST_F(Data, WhatWouldOutgrowMemoryIsRefusedWithItsPlace) {
    world.GetResources().AddFile(
        "templates/tens.yaml",
        "Ten0: {name: Bomb}\n" + TenfoldLines(8,
                                              "Ten{1}: {{children: [{{template: Ten{0}}}, {{template: Ten{0}}}, "
                                              "{{template: Ten{0}}}, {{template: Ten{0}}}, {{template: Ten{0}}}, "
                                              "{{template: Ten{0}}}, {{template: Ten{0}}}, {{template: Ten{0}}}, "
                                              "{{template: Ten{0}}}, {{template: Ten{0}}}]}}\n"));
    const std::string aliases = TenfoldLines(12,
                                             "  - &a{1} {{children: [*a{0}, *a{0}, *a{0}, *a{0}, *a{0}, *a{0}, "
                                             "*a{0}, *a{0}, *a{0}, *a{0}]}}\n");
    const std::string merges = TenfoldLines(12,
                                            "  - &a{1} {{<<: *a{0}, children: [*a{0}, *a{0}, *a{0}, *a{0}, *a{0}, "
                                            "*a{0}, *a{0}, *a{0}, *a{0}, *a{0}]}}\n");
    std::string chain = "Link0: {name: Bomb}\n";
    for (int link = 1; link <= 1000; ++link) chain += fmt::format("Link{}: {{template: Link{}}}\n", link, link - 1);
    world.GetResources().AddFile("templates/chain.yaml", chain);
    const std::pair<std::string, const char*> kCases[] = {
        {"  - &a0 {name: Bomb}\n" + aliases, "scenes/Bomb.yaml:2: holds more than 500000 values"},
        {"  - &a0 {name: Bomb, tag: x}\n" + merges, "scenes/Bomb.yaml:2: holds more than 500000 values"},
        {"  - {name: Fine}\n  - {template: Ten8}\n", "tens.yaml:1: Ten0: builds more than 500000 objects"},
        {"  - {template: Link1000}\n", "chain.yaml:938: template: templates are nested more than 64 deep"},
    };
    LoadScene("objects: [{name: Old}]");
    for (const auto& [objects, refusal] : kCases) {
        LoadScene("objects:\n" + objects, "Bomb");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(refusal)));
        EXPECT_THAT(engine::RootObjects(), ElementsAre(engine::Find("Old")));
    }
}

}  // namespace
