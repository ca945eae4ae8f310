#pragma once

#include "engine/graphics/assets.h"
#include "minigames/mini_game_controller.h"

class JX_HudElement;

/// A minigame that is played with the pointer, and lost with the last of a row of lives.
class MiniGameWithLives : public JX_MiniGameController {
public:
    static void Describe(engine::Schema<MiniGameWithLives>& schema);

    void Initialize() override;
    void Reset() override;
    void EndLevel() override;

    /// Gives a life back, or takes one. Does nothing once the game is over.
    void SetLife(bool gains);
    int GetLives() const { return mLife; }

protected:
    using JX_MiniGameController::JX_MiniGameController;

    virtual void OnLastLifeLost() = 0;
    void TakePointer() override;
    void ReturnPointer() override;
    void EndPlay() override;

private:
    void ShowLives();

    Ref<JX_HudElement> lifeBase;
    std::vector<Ref<JX_HudElement>> mLifeObjects;
    int mMaxLifes = 5;
    int mLife = 0;

    engine::Template mMinigameCursor;
    engine::MeshPtr UnholdMouse;  // with HoldMouse, the cursor's two looks; none for a cursor that has one
    engine::MeshPtr HoldMouse;
    Ref<Object> cursor;
};
