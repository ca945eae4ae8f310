#pragma once

#include <string>

#include "hud/elements/hud_button.h"
#include "menus/buttons/with_curtain.h"
#include "services/profiles/extras_unviewed_minigame_events.h"
#include "services/profiles/unlocked_minigames.h"

namespace engine {
class MeshRenderer;
}

/// A minigame's ticket in the extras. It shows whether the game is open or new, and the trophy won in it.
class JX_HudButtonLoadLevelMinigame : public WithCurtain<JX_HudButton> {
public:
    static void Describe(engine::Schema<JX_HudButtonLoadLevelMinigame>& schema);

    void Reset() override;
    void OnRemovedFromHudManager() override;
    void SetTouched(bool touched) override;
    void SetSelected(bool selected) override;

private:
    void OnTap() override;
    void OnCurtainClosed() override;
    void PutTrophy();
    void Preview() const;

    std::string LevelToLoad;
    std::string ArcadeName;  // under which the profile keeps its score and trophy
    UnlockedMinigames MinigameEventToUnlock = UnlockedMinigames::None;
    ExtrasUnviewedMinigameEvents UnviewedMinigameEventToClear{};
    HudMesh LockedMesh;
    HudMesh TrophyBronce, TrophyPlata, TrophyOro;
    Ref<engine::MeshRenderer> mTrophy;
};
