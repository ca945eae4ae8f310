#include "engine/data/object_builder.h"
#include "playtest/checks/audit.h"
#include "playtest/checks/rules.h"
#include "support/game_test.h"

namespace {

using FrameworkRules = GameTest;

TEST_F(FrameworkRules, FindWhatWouldSilentlyDoNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"{template: Level}, {template: Room}, {template: StartPoint}", nullptr},
        {"{template: Level}, {template: StartPoint}", "no JX_Screen"},
        {"{template: Level}, {template: Room}, {template: CheckPoint}", "no starting checkpoint"},
        {"{template: ZezoTrigger, set: {JX_LogicZezoTrigger: {initialState: Idle}}}", "never fires"},
        {"{name: Crate, components: {JX_Physics: {}}}", "never initialised"},
        {"{name: Fog, components: {AnimatedUV: {}}}", "never initialised"},
    };
    for (int number = 0; const auto& [objects, finding] : cases) {
        SCOPED_TRACE(objects);
        const std::string scene = fmt::format("Case{}", ++number);
        AddFile("scenes/" + scene + ".yaml", fmt::format("objects: [{}]", objects));
        playtest::Audit audit;
        audit.subjects.push_back({scene, true, engine::ObjectBuilder(engine::GetResources()).BuildScene(scene)});
        playtest::CheckBodiesAndSpritesHaveOwners(audit);
        playtest::CheckTriggersCanFire(audit);
        playtest::CheckLevelsHaveRoomsAndAStart(audit);

        ASSERT_EQ(audit.findings.size(), finding ? 1u : 0u);
        EXPECT_TRUE(!finding || audit.findings[0].find(finding) != std::string::npos);
    }
}

}  // namespace
