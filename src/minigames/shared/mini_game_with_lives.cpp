/*
 * Adds lives, their icons and a cursor of its own to a minigame. Initialize makes the cursor and
 * must come before Reset, because the base Reset calls TakePointer, which hands that cursor to the
 * brush manager. Afterwards SetLife changes the count, redraws the icons and finishes the game
 * when no life is left.
 */
#include "minigames/shared/mini_game_with_lives.h"

#include "engine/graphics/mesh.h"
#include "framework/world/game_world_manager.h"
#include "hud/elements/hud_element.h"
#include "hud/hud_manager.h"
#include "terrain/paint/brush_manager.h"

namespace {

constexpr Vec3 kCursorPosition{0, 0, -10};

}  // namespace

void MiniGameWithLives::Describe(engine::Schema<MiniGameWithLives>& schema) {
    using Self = MiniGameWithLives;
    schema.Extends<JX_MiniGameController>()
        .Required("lifeBase", &Self::lifeBase)
        .Required("mLifeObjects", &Self::mLifeObjects)
        .Field("mMaxLifes", &Self::mMaxLifes)
        .Required("mMinigameCursor", &Self::mMinigameCursor)
        .Field("UnholdMouse", &Self::UnholdMouse)
        .Field("HoldMouse", &Self::HoldMouse);
}

void MiniGameWithLives::Initialize() {
    JX_MiniGameController::Initialize();
    // One icon stands for one life, so 5 lives with 3 icons become 3; the list of icons must not
    // be empty.
    mMaxLifes = std::clamp(mMaxLifes, 1, static_cast<int>(mLifeObjects.size()));
    JX_HudManager::Instance->AddHudElement(lifeBase->Name());
    for (const auto icon : mLifeObjects) JX_HudManager::Instance->AddHudElement(icon->Name());
    cursor = engine::Instantiate(mMinigameCursor, kCursorPosition, engine::Euler(0, 180, 0));
}

void MiniGameWithLives::Reset() {
    JX_MiniGameController::Reset();
    mLife = mMaxLifes;
    ShowLives();
}

void MiniGameWithLives::EndLevel() {
    JX_MiniGameController::EndLevel();
    for (const auto icon : mLifeObjects) JX_HudManager::Instance->RemoveHudElement(icon->Name());
    JX_HudManager::Instance->RemoveHudElement(lifeBase->Name());
}

void MiniGameWithLives::SetLife(bool gains) {
    if (!mPlaying) return;
    // A gain at the maximum changes nothing.
    mLife = std::min(mLife + (gains ? 1 : -1), mMaxLifes);
    ShowLives();
    if (mLife == 0) {
        // Runs while mPlaying is still true, so a penalty given in it still counts.
        OnLastLifeLost();
        FinishMinigame();
    } else if (!gains) {
        JX_GameWorldManager::Instance->PlayFx("Crawlaggar_crashes", Owner());
    }
}

void MiniGameWithLives::ShowLives() {
    for (int i = 0; i < std::ssize(mLifeObjects); ++i) i < mLife ? mLifeObjects[i]->Show() : mLifeObjects[i]->Hide();
}

void MiniGameWithLives::TakePointer() {
    // HoldMouse is optional, and the flag tells whether it is set.
    JX_BrushManager::Instance->ChangeMouseCursor(cursor, HoldMouse != nullptr, UnholdMouse, HoldMouse);
}

void MiniGameWithLives::ReturnPointer() {
    JX_BrushManager::Instance->ResetMouseCursor();
}

void MiniGameWithLives::EndPlay() {
    // The cursor is reset first, so that hiding the pointer has the last word.
    ReturnPointer();
    JX_BrushManager::Instance->ChangeMouseVisible(false);
}
