#pragma once

#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/world/game_world_manager.h"
#include "hud/hud_manager.h"
#include "level/zezo/logic_zezo.h"
#include "support/game_test.h"
#include "terrain/physics/physics_character.h"

/// A level on the ground of ZezoYard.svg, with the Zezo at x = 100 and the objects that a test adds.
class YardTest : public GameTest {
protected:
    static constexpr float kFloorY = 80;

    void Begin(const std::string& objects = "", const std::string& loader = "levelNumber: 101") {
        AddFile("scenes/Yard.yaml", fmt::format("objects:\n"
                                                "  - {{template: Level, set: {{JX_LevelLoader: {{{}}}}}}}\n"
                                                "  - {{template: ZezoYard.Ground}}\n"
                                                "  - {{template: StartPoint, at: [100, 80]}}\n{}",
                                                loader, objects));
        Play("start Yard\nuntil ready\nwait 0.5");
    }

    static JX_GameWorldManager& World() { return *JX_GameWorldManager::Instance; }
    static JX_LogicZezo& Zezo() { return *World().GetZezo(); }
    static JX_PhysicsCharacter& Body() { return *Zezo().GetZezoPhysics(); }
    static std::string Clip() {
        const Ref<Object> picture = Zezo().Owner().FindChild("ZezoSprite");
        return std::string(picture->GetComponent<JX_GraphicsSpriteWithMultipleAtlas>()->GetCurrentAnimation());
    }

    /// Leaves the Zezo in the air, its feet that high above the floor.
    static void Drop(float x, float height) {
        Zezo().SetInitialPosition({x, kFloorY + height + Body().GetHeight() / 2, World().zezoZ});
        Body().SetOnAir();
        Body().SetFramesForGrounding(0);
    }

    /// The names of the states that the Zezo passes through in that time, beginning with its present one.
    std::string Watch(float seconds) {
        std::string states(engine::NameOf(Zezo().GetCurrentState()));
        const float step = Game().FrameSeconds();
        for (int frame = 0; static_cast<float>(frame) * step < seconds; ++frame) {
            const LogicState before = Zezo().GetCurrentState();
            Step();
            if (Zezo().GetCurrentState() != before)
                states += fmt::format(" {}", engine::NameOf(Zezo().GetCurrentState()));
        }
        return states;
    }
};
