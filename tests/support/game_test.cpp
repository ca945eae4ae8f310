/*
 * Keeps one headless game and its script runner alive for each test, and turns errors left in the
 * log into failures when that game ends.
 */
#include "support/game_test.h"

#include "playtest/project_folders.h"
#include "playtest/runner.h"

GameTest::GameTest() {
    Restart();
}

GameTest::~GameTest() {
    End();
}

void GameTest::Restart(playtest::Options options) {
    // The old game is checked and destroyed before the new one is made, so two never exist at
    // once.
    End();
    game = std::make_unique<playtest::HeadlessGame>(std::move(options));
    runner = std::make_unique<playtest::Runner>(*game);
}

void GameTest::AddFile(const std::string& path, const std::string& contents) {
    engine::GetResources().AddFile(path, contents);
}

void GameTest::LoadScene(const std::string& yaml) {
    AddFile("scenes/Test.yaml", yaml);
    engine::LoadScene("Test");
    runner->GetPlayer().Step();
}

void GameTest::Play(const std::string& script) {
    runner->Run(playtest::ParseScript(script, playtest::ProjectRoot() + "/tests/inline"));
}

void GameTest::Step(int frames) {
    for (; frames > 0; --frames) game->Step();
}

playtest::Player& GameTest::Hands() {
    return runner->GetPlayer();
}

void GameTest::End() {
    // The constructor comes here through Restart before there is any game.
    if (!game) return;
    for (const std::string& error : game->TakeErrors()) ADD_FAILURE() << "the game logged: " << error;
    // The runner was made from a reference to the game, so it goes first.
    runner.reset();
    game.reset();
}
