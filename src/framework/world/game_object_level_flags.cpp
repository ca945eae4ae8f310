/*
 * Decides from lists on the object whether it is left out of a variant of a level or a stretch of
 * the story, and moves its tree to the layer that matches its variants.
 */
#include "framework/world/game_object_level_flags.h"

#include <algorithm>

#include "framework/world/game_world_manager.h"

void JX_GameObjectLevelFlags::Describe(engine::Schema<JX_GameObjectLevelFlags>& schema) {
    schema.Field("disabledLevelFlags", &JX_GameObjectLevelFlags::disabledLevelFlags)
        .Field("disabledUnlessEventHappened", &JX_GameObjectLevelFlags::disabledUnlessEventHappened)
        .Field("disabledIfEventHappened", &JX_GameObjectLevelFlags::disabledIfEventHappened);
}

bool JX_GameObjectLevelFlags::IsLeftOut(LevelFlags variant) const {
    const auto happened = [](GameEvent event) { return JX_GameWorldManager::Instance->EventHappened(event); };
    // Empty event lists leave nothing out, since all_of over no events is true and any_of is
    // false.
    return IsDisabledIn(variant) || !std::ranges::all_of(disabledUnlessEventHappened, happened) ||
           std::ranges::any_of(disabledIfEventHappened, happened);
}

void JX_GameObjectLevelFlags::SetGameModeLayer() {
    const bool normal = !IsDisabledIn(LevelFlags::Normal);
    const bool challenge = !IsDisabledIn(LevelFlags::Challenge);
    if (!normal && !challenge && IsDisabledIn(LevelFlags::AfterTutorial)) return;

    // An object disabled only in Challenge gets "NormalMode". AfterTutorial matters only when the
    // other two are both disabled.
    const engine::Layer layer(normal && challenge ? "Default"
                              : normal            ? "NormalMode"
                              : challenge         ? "ChallengeMode"
                                                  : "AfterTutorialMode");
    // Only the owner's layer is compared, so when it already matches, the objects below are not
    // visited.
    if (layer != Owner().GetLayer()) Owner().VisitTree([&](Object& object) { object.SetLayer(layer); });
}

bool JX_GameObjectLevelFlags::IsDisabledIn(LevelFlags variant) const {
    return std::ranges::count(disabledLevelFlags, variant) > 0;
}
