#pragma once

#include <string>
#include <vector>

#include "menus/game_state.h"

/// A HUD element of a screen, by its object's name.
struct ScreenElement {
    ScreenElement(const char* elementName, bool (*condition)() = nullptr) : name(elementName), shownIf(condition) {}
    ScreenElement(std::string elementName) : name(std::move(elementName)) {}

    std::string name;
    /// Asked when the screen opens. When it closes, every element is removed whatever this says.
    bool (*shownIf)() = nullptr;
};

using Screen = std::vector<ScreenElement>;

/// The elements of a state's screen, in the order in which they are added.
Screen ScreenOf(GameState state);
/// The markers that the art gallery adds once its picture browser is set up.
Screen GalleryPageMarkers();
/// The level buttons and the background of a world's map: all that shows progress.
Screen WorldLevels(int world);

/// The world, from 1 to kWorldCount, whose map a state shows; 0 for any other state.
int WorldOfMap(GameState state);
GameState MapOfWorld(int world);

inline constexpr int kWorldCount = 5;
