#pragma once

#include "services/text/language.h"

/// What is saved for the device rather than for one player.
struct MetaProfile {
    int selectedProfile = 0;
    Language defaultLanguage = Language::English;
    bool hasPromptedRateApplication = false;
    bool unlockedInternetLanguage = false;
    bool unlockedOldSongs = false;
    bool hasSelectedDefaultLanguage = false;
};
