#pragma once

#include "engine/core/enum.h"

/// Settings shown as new: a profile that holds one has not viewed it yet. Save files store the names.
ENGINE_ENUM(SettingsUnviewedElements, HasViewedInternetLanguage, HasViewedNewSongs, HasViewedOldSongs);
