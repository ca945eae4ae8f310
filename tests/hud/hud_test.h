#pragma once

#include "framework/world/game_world_manager.h"
#include "hud/elements/hud_element.h"
#include "hud/hud_manager.h"
#include "hud/input/input_manager.h"
#include "hud/palette/hud_palette.h"
#include "menus/menu_manager.h"
#include "services/profiles/game_event.h"
#include "support/game_test.h"

/// A flat level under way, with fingers for its HUD.
class HudTest : public GameTest {
protected:
    void SetUp() override { Play("start ThreeRooms\nuntil ready\nwait 0.5"); }

    static JX_HudManager& Hud() { return *JX_HudManager::Instance; }
    static JX_InputManager& Input() { return *JX_InputManager::Instance; }
    static JX_GameWorldManager& World() { return *JX_GameWorldManager::Instance; }
    static GameState State() { return JX_MenuManager::Instance->GetGameState(); }

    /// Makes the player the owner of the eraser, blue and green, and puts blue in hand.
    void GiveInks() {
        for (const auto event : {GameEvent::GetEraserColor, GameEvent::GetBlueColor, GameEvent::GetGreenColor}) {
            World().SetGameEventHappened(event);
        }
        Hud().AddHudElement("HudTerrainPainter");
        JX_HudPalette::Instance->SetColor(TerrainColor::Blue);
        Step();
    }

    /// Makes an object from the body of a template, and adds it to the HUD.
    template <class T = JX_HudElement>
    Ref<T> Add(const std::string& name, const std::string& yaml) {
        AddFile("templates/" + name + ".yaml", name + ": " + yaml);
        engine::Instantiate(engine::Template::Load(name));
        Hud().AddHudElement(name);
        return Get<T>(name);
    }

    /// Puts a finger on a point of the HUD, or moves it there, and runs a frame.
    void Touch(int finger, Vec2 point) {
        Game().Push(
            {.kind = engine::DeviceEvent::Kind::Finger, .fingerId = finger, .position = Hud().HudToScreen(point)});
        Step();
    }
    /// The same on an element, `across` of the way from its left edge to its right.
    void Touch(int finger, const char* element, float across = 0.5f) {
        const JX_Quad& area = Get<JX_HudElement>(element)->quad;
        Touch(finger, Vec2(area.leftBound + across * area.width, area.GetCenterPosition().y));
    }
    void Lift(int finger) {
        Game().Push({.kind = engine::DeviceEvent::Kind::FingerUp, .fingerId = finger});
        Step();
    }
    void Tap(const char* element) {
        Touch(0, element);
        Lift(0);
    }
};
