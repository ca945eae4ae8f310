#pragma once

#include "engine/graphics/text_mesh.h"
#include "engine/io/files.h"
#include "framework/world/game_world_manager.h"
#include "hud/elements/hud_element.h"
#include "hud/hud_manager.h"
#include "menus/menu_manager.h"
#include "services/profiles/profile_manager.h"
#include "support/game_test.h"

/// The scene "Menu", worked by real taps.
class MenuTest : public GameTest {
protected:
    static JX_ProfileManager& Profiles() { return *JX_ProfileManager::Instance; }
    static GameState State() { return JX_MenuManager::Instance->GetGameState(); }
    static bool IsShown(std::string_view element) { return JX_HudManager::Instance->HasHudElement(element); }
    static bool IsDrawn(std::string_view object) { return Get<engine::Renderer>(object)->IsEnabled(); }
    static std::string LabelOf(std::string_view element) { return Get<engine::TextMesh>(element)->Text(); }

    void Open() { Play("start Menu\nuntil state MainMenu\nuntil ready"); }
    /// With the profile "Reader", who has reached the second world, in the first slot.
    void OpenAsReader() {
        Play("profile solutions/profiles/up-to-green.xml");
        Open();
    }

    /// Taps the elements one after another. "escape" is the back key.
    void Tap(std::initializer_list<std::string_view> elements) {
        for (const std::string_view element : elements) {
            Play(fmt::format("{} {}\nwait 0.1", element == "escape" ? "press" : "tap", element));
        }
    }
    void TypeName(std::string_view name) { Play(fmt::format("type {}\npress return\nwait 0.1", name)); }
};
