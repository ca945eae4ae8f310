#pragma once

#include "minigames/shared/mini_game_with_lives.h"
#include "minigames/shyphonith/launch_settings.h"

namespace engine {
class Renderer;
}
class JX_HudText;
class JX_LogicPlayerShyphonith;
class JX_MinigameShyphonithObjectManager;
class MultiplierIcons;

/// The tap game. Boxes are thrown up and must be shot before they fall; bonuses multiply the score for a while, and a
/// bomb clears the air.
class JX_MiniGameShyphonithLogic : public MiniGameWithLives {
public:
    static void Describe(engine::Schema<JX_MiniGameShyphonithLogic>& schema);
    static Ref<JX_MiniGameShyphonithLogic> Current() { return Instance.As<JX_MiniGameShyphonithLogic>(); }

    JX_MiniGameShyphonithLogic() : MiniGameWithLives("Shyphonith") {}

    void OnUpdate() override;
    void Initialize() override;
    void Reset() override;
    void EndLevel() override;

    void SetPlayerShootBox(Vec3 position);
    void SetPlayerShootBonus(Vec3 position);
    void SetPlayerShootBomb(Vec3 position);
    /// Doubles the multiplier, as far as it goes, and renews its time.
    void SetMultiplicador(Vec3 position);
    void ResetMultiplicador();
    /// Negative while there is no multiplier.
    float GetMultiplicadorTime() const { return mMultiplicadorTime; }

private:
    void LateReset();
    void StartPlay() override;
    void UpdatePlay() override;
    void EndPlay() override;
    void OnLastLifeLost() override;
    void FlashHudLoading(Vec3 position);
    engine::Routine HideBoomFlash(float seconds);

    Ref<JX_MinigameShyphonithObjectManager> mShyphonithMinigame;
    Ref<JX_LogicPlayerShyphonith> mShyphonithLogic;
    Ref<MultiplierIcons> multiplierIcons;
    Ref<JX_HudText> mMultiplicadorCounter;
    Ref<engine::Renderer> mBoomFlash;
    LaunchSettings launches;
    float boomSizeIncr = 0.1f;          // share of its size a second
    float totalMultiplicatorTime = 10;  // seconds
    float mMultiplicadorTime = -1;
};
