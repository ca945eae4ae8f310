/*
 * Gives the minigame tests a common way to start a scene from a prepared profile, wait out its
 * intro, press keys and retry from the pause menu. Enter has to come first, because SkipIntro and
 * RetryFromPause act on the running scene.
 */
#pragma once

#include <fmt/format.h>

#include "engine/io/input.h"
#include "menus/menu_manager.h"
#include "minigames/mini_game_controller.h"
#include "support/game_test.h"

class MinigameTest : public GameTest {
protected:
    static JX_MiniGameController& Controller() { return *JX_MiniGameController::Instance; }

    void Enter(std::string_view scene) {
        Play(fmt::format("profile solutions/profiles/up-to-green.xml\nstart {}", scene));
    }

    void SkipIntro() {
        while (Controller().GetPhase() == JX_MiniGameController::TGameStates::INTRO) Step();
    }

    void Hold(engine::Key key, bool isDown) {
        /* Pushes an event only on a change, so callers may repeat the same wish every frame. */
        if (engine::GetInput().IsHeld(key) == isDown) return;
        using Kind = engine::DeviceEvent::Kind;
        Game().Push({.kind = isDown ? Kind::KeyDown : Kind::KeyUp, .key = key});
    }

    void RetryFromPause() {
        Play(
            "press escape\ntap HudPauseMinigameResetLevel\ntap ConfirmPauseMinigameResetLevelYes\nuntil state "
            "Minigame");
        Play("until ready");
    }
};
