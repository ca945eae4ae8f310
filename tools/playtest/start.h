#pragma once

#include <string>

namespace playtest {

class Player;

enum class Variant { Normal, Challenge, AfterTutorial };

/// Starts a run in a scene, and plays until that scene is running.
void StartScene(Player& player, const std::string& scene, Variant variant = Variant::Normal);

}  // namespace playtest
