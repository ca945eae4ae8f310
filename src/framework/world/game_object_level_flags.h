#pragma once

#include <vector>

#include "engine/engine.h"
#include "framework/world/level_flags.h"
#include "services/profiles/game_event.h"

/// Leaves its object and all below it out of some variants of a level, or out of some stretches of the story.
class JX_GameObjectLevelFlags : public engine::Component {
public:
    static void Describe(engine::Schema<JX_GameObjectLevelFlags>& schema);

    bool IsLeftOut(LevelFlags variant) const;
    /// Moves the objects to the layer of the variant that they belong to, so that a view can show one variant alone.
    void SetGameModeLayer();

    std::vector<LevelFlags> disabledLevelFlags;

private:
    bool IsDisabledIn(LevelFlags variant) const;

    std::vector<GameEvent> disabledUnlessEventHappened;
    std::vector<GameEvent> disabledIfEventHappened;
};
