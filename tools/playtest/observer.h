#pragma once

// What a script can see of the running game. Nothing here changes it.

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/engine.h"

namespace playtest {

using Condition = std::function<bool()>;

/// Throws BadScript for words that are no condition.
Condition ParseCondition(std::span<const std::string> words);

/// The active object that a script means: "Zezo" is the player's creature, and "Box*" the first that matches.
Ref<Object> FindNamed(const std::string& name);
std::vector<Ref<Object>> FindAllNamed(const std::string& name);
/// Where it is: the place of its body, if it has one.
Vec2 PlaceOf(Ref<Object> object);
/// None for a point that is out of view.
std::optional<Vec2> PixelOf(Vec2 worldPoint);

/// An object's name, place and state.
std::string DescribeObject(const std::string& name);
/// The scene, the game's state and the player.
std::string DescribeGame();

}  // namespace playtest
