#pragma once

#include "engine/engine.h"

/// Where a button with a badge leads.
ENGINE_ENUM(ButtonType, MINIGAME, SETTINGS);

/// What the profile holds behind a button.
struct NewContent {
    static NewContent Of(ButtonType type);
    static NewContent OfArtGallery();

    bool isBlocked = false;
    bool isUnviewed = false;
};

/// The badge of a button: its child "NewContent".
Ref<Object> FindBadge(const Object& button);
/// Does nothing for a button without one.
void ShowBadge(const Object& button, bool shown);
