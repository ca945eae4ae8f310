#pragma once

#include <functional>

#include "engine/engine.h"
#include "playtest/headless_game.h"
#include "terrain/physics/physics_character.h"

/// Says which world points are solid.
struct Ground {
    std::function<bool(Vec2)> isSolid;
};

Ground Block(Vec2 min, Vec2 max);
Ground operator|(const Ground& a, const Ground& b);

/// A running level for bodies alone: four terrain pieces that meet at the origin, with the Zezo taken out of play.
class Arena {
public:
    static constexpr Vec2 kPieceSize{480, 360};

    static void Load(playtest::HeadlessGame& game, const Ground& ground);

    /// Colours the solid cells of a rectangle, with no brush and no paint to be seen.
    static void Paint(TerrainColor color, Vec2 min = -kPieceSize, Vec2 max = kPieceSize);

    /// Each body is placed by the middle of its bottom edge.
    template <class Body>
    static Ref<Body> Add(Vec2 feet, Vec2 size = {20, 20}) {
        const Ref<Body> body = engine::CreateObject("Body")->AddComponent<Body>();
        body->physicsWidth = size.x;
        body->physicsHeight = size.y;
        Place(*body, feet);
        return body;
    }
    static Ref<JX_PhysicsCharacter> AddCharacter(Vec2 feet, std::string_view templateName = "CharacterBody");

private:
    static void Place(JX_Physics& body, Vec2 feet);
};
