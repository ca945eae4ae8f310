#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "playtest/headless_game.h"

namespace playtest {
class Player;
class Runner;
}  // namespace playtest

/// A test inside the whole game, headless, with the shipped data and tests/fixtures. Any error that the game logs fails
/// the test, unless the test takes it with `Game().TakeErrors()`.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Throws the running game away and makes a new one, for another seed, size or frame rate, or for the same saves.
    void Restart(playtest::Options options = {});
    playtest::HeadlessGame& Game() { return *game; }

    /// Supplies a data file such as "templates/crate.yaml" from memory.
    void AddFile(const std::string& path, const std::string& contents);
    /// Loads a scene that is given as YAML, under the name "Test", and runs its first frame.
    void LoadScene(const std::string& yaml);
    /// Runs lines of a playtest script, with paths relative to tests/. A line that does not hold ends the test.
    void Play(const std::string& script);
    void Step(int frames = 1);
    /// The script's hands, for a test that decides its next line by what it sees.
    playtest::Player& Hands();

    /// The first component of a kind on or under the object of that name.
    template <class T>
    static Ref<T> Get(std::string_view name) {
        return engine::Find(name)->GetComponentInChildren<T>();
    }

private:
    void End();

    std::unique_ptr<playtest::HeadlessGame> game;
    std::unique_ptr<playtest::Runner> runner;
};
