#pragma once

/// Takes the HUD, the input and the cursor from the player while the level selection shows something, or gives them
/// back.
void SetPlayerWaiting(bool waiting);
