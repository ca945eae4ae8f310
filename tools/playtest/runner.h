#pragma once

#include <array>
#include <functional>
#include <span>

#include "playtest/player.h"
#include "playtest/script.h"

namespace playtest {

/// Gives each line of a script its meaning.
class Runner {
public:
    explicit Runner(HeadlessGame& played) : game(played), player(played) {}

    /// Throws BadScript before anything is played, or Failure with the line and the state of the game.
    void Run(std::span<const Line> lines);

    Player& GetPlayer() { return player; }

private:
    using Action = std::function<void()>;
    using Words = std::span<const std::string>;

    Action Compile(const Line& line);
    /// Writes the file into the saves folder before the game starts, as both copies that the game keeps of it.
    Action CompileSave(const Line& line, Words words, std::array<const char*, 2> copies);
    Action CompileStart(Words words);
    Action CompileWait(Words words, float seconds);
    Action CompileStroke(Words words);
    Action CompileFinger(Words words);
    Action Send(const engine::DeviceEvent& event);

    HeadlessGame& game;
    Player player;
};

}  // namespace playtest
