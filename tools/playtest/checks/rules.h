#pragma once

#include <initializer_list>

namespace playtest {

struct Audit;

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
