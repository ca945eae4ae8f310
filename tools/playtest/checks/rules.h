#pragma once

#include <initializer_list>
#include <vector>

#include "menus/game_state.h"

namespace playtest {

struct Audit;

/// The states that a scene must be able to show, by the one in which it starts.
std::vector<GameState> StatesOfScene(GameState start);

// Each rule is defined in a file of this folder, named for its subject.
void CheckBodiesAndSpritesHaveOwners(Audit& audit);
void CheckTriggersCanFire(Audit& audit);
void CheckEffectsAndSongsExist(Audit& audit);
void CheckLevelsHaveRoomsAndAStart(Audit& audit);
void CheckZezosHaveClipsAndSounds(Audit& audit);
void CheckScreensHaveTheirElements(Audit& audit);
void CheckTextsAreTranslatedAndFit(Audit& audit);
void CheckButtonsLeadToAState(Audit& audit);

inline constexpr std::initializer_list<void (*)(Audit&)> kRules = {
    CheckBodiesAndSpritesHaveOwners, CheckTriggersCanFire,         CheckEffectsAndSongsExist,
    CheckLevelsHaveRoomsAndAStart,   CheckZezosHaveClipsAndSounds, CheckScreensHaveTheirElements,
    CheckTextsAreTranslatedAndFit,   CheckButtonsLeadToAState,
};

}  // namespace playtest
