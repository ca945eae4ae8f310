/*
 * Checks the game's data in two passes and collects all complaints in one list. The first pass
 * builds every template and scene inside one headless game and runs the rules over those that
 * built; the second starts each scene that built in a game of its own. An empty list means that
 * nothing was found.
 */
#include "playtest/checks/check.h"

#include "engine/data/object_builder.h"
#include "playtest/checks/audit.h"
#include "playtest/checks/placing.h"
#include "playtest/checks/rules.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "playtest/start.h"

namespace playtest {
namespace {

using engine::ObjectBuilder;

// A subject that cannot be built becomes a finding and stays out of the audit, so neither the
// rules nor the later start see it.
void Load(Audit& audit, Subject subject) {
    try {
        ObjectBuilder builder(engine::GetResources());
        if (subject.isScene) {
            subject.roots = builder.BuildScene(subject.name);
        } else {
            subject.roots.push_back(builder.BuildTemplate(subject.name, ObjectBuilder::Completeness::Partial));
            if (!subject.roots.back()) throw engine::DataError("is not a top-level entry of its file");
        }
        // Moved only once it is built, so that the handler can still name a subject that failed.
        audit.subjects.push_back(std::move(subject));
    } catch (const engine::DataError& refusal) {
        audit.Report(subject, refusal.what());
    }
}

// A failure becomes a finding and goes no further, so the remaining scenes still get their turn.
void TryToStart(const std::string& scene, const Options& options, std::vector<std::string>& findings) {
    constexpr float kSeconds = 0.25f;
    HeadlessGame game(options);
    Player player(game);
    try {
        StartScene(player, scene);
        player.Wait(kSeconds);
    } catch (const Failure& fault) {
        findings.push_back(fmt::format("scene \"{}\": {}", scene, fault.what()));
    }
}

}  // namespace

std::vector<std::string> CheckData(Options options) {
    options.withFixtures = false;
    std::vector<std::string> findings;
    std::vector<std::string> soundScenes;
    {
        // The block ends this game before others are started. The audit is declared after the
        // game, so its objects are destroyed first.
        HeadlessGame game(options);
        engine::Resources& resources = engine::GetResources();
        Audit audit;
        for (const std::string& name : resources.DefinitionNames("templates")) Load(audit, {name});
        for (const std::string& name : resources.ListFiles("scenes", ".yaml")) Load(audit, {name, true});
        for (const auto rule : kRules) rule(audit);

        findings = std::move(audit.findings);
        for (std::string& error : game.TakeErrors()) findings.push_back(std::move(error));
        for (const Subject& subject : audit.subjects) {
            if (subject.isScene) soundScenes.push_back(subject.name);
        }
    }
    // Without this, data with no scenes at all would pass. If there are findings already, they are
    // left to speak for themselves.
    if (findings.empty() && soundScenes.empty()) findings.emplace_back("there is no scene");
    for (const std::string& scene : soundScenes) TryToStart(scene, options, findings);
    CheckTextsAreInView(options, soundScenes, findings);
    return findings;
}

}  // namespace playtest
