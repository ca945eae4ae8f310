/*
 * Builds a level from a function that says which points are solid. Each quarter of the arena is
 * sampled into a picture held in memory, a scene refers to the four pictures, and the game is
 * stepped until it plays. Bodies can then be placed and cells coloured without any brush.
 */
#include "support/arena.h"

#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "level/zezo/logic_zezo.h"
#include "terrain/ground/terrain.h"

namespace {

constexpr int kUnitsPerCell = 2;
constexpr int kFramesToStartPlaying = 10;

/// Pictures are recognised by their contents, so the simplest format will do.
std::string DrawPiece(const Ground& ground, Vec2 corner) {
    // A piece of 480 by 360 units becomes 240 by 180 pixels, one for each cell.
    const glm::ivec2 size = glm::ivec2(Arena::kPieceSize) / kUnitsPerCell;
    std::string file = fmt::format("P6 {} {} 255\n", size.x, size.y);
    // The picture format stores its top row first while y grows upwards in the world, so the rows
    // are written from the highest down.
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) {
            // Samples the middle of a cell: with the corner at (-480, -360), the first cell is
            // tested at (-479, -359).
            const Vec2 center = corner + (Vec2(x, y) + 0.5f) * float{kUnitsPerCell};
            // Three equal bytes make one pixel, black for solid and white for open.
            file.append(3, ground.isSolid(center) ? '\x00' : '\xff');
        }
    }
    return file;
}

}  // namespace

// Points exactly on an edge count as open. Load samples at odd coordinates, so a block with even
// edges is cut cleanly between cells.
Ground Block(Vec2 min, Vec2 max) {
    return {[=](Vec2 point) { return point.x > min.x && point.x < max.x && point.y > min.y && point.y < max.y; }};
}

// The lambda captures copies of both grounds, so the result may outlive its operands.
Ground operator|(const Ground& a, const Ground& b) {
    return {[=](Vec2 point) { return a.isSolid(point) || b.isSolid(point); }};
}

void Arena::Load(playtest::HeadlessGame& game, const Ground& ground) {
    std::string scene = "objects:\n  - {template: Level}\n  - {template: Room}\n";
    for (const Vec2& quadrant : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        // The quadrant (1, -1) gives the centre (240, -180), a piece that covers x from 0 to 480
        // and y from -360 to 0.
        const Vec2 center = quadrant * kPieceSize / 2.0f;
        const std::string name = fmt::format("arena{}_{}", center.x, center.y);
        engine::GetResources().AddFile("art/" + name + ".webp", DrawPiece(ground, center - kPieceSize / 2.0f));
        scene +=
            fmt::format("  - {{template: TerrainPiece, at: [{}, {}], set: {{JX_Terrain: {{physicsTexture: {}}}}}}}\n",
                        center.x, center.y, name);
    }
    engine::GetResources().AddFile("scenes/Arena.yaml", scene);
    engine::LoadScene("Arena");
    // The Zezo is reached through the manager below, so the scene first gets some frames to start.
    for (int frame = 0; frame < kFramesToStartPlaying; ++frame) game.Step();

    JX_GameWorldManager::Instance->SetZezoEnabled(false);
    JX_GameWorldManager::Instance->GetZezo()->GetZezoPhysics()->SetCanMove(false);
}

void Arena::Paint(TerrainColor color, Vec2 min, Vec2 max) {
    for (const Ref<JX_Terrain> piece : engine::FindComponents<JX_Terrain>()) {
        // Shrunk, so that the cells which the rectangle only touches are left out.
        const JX_Quad area(Vec3((min + max) / 2.0f, 0), max.x - min.x - 1, max.y - min.y - 1);
        // A rectangle may span several pieces; each one it overlaps colours its own share, in its
        // own cells.
        if (!area.Overlaps(piece->quad)) continue;
        piece->GetTerrainReader()->SetTerrainColorIfPhysicsPaintable(piece->ToCells(area), color);
    }
}

Ref<JX_PhysicsCharacter> Arena::AddCharacter(Vec2 feet, std::string_view templateName) {
    const auto body = engine::Instantiate(engine::Template::Load(templateName))->GetComponent<JX_PhysicsCharacter>();
    Place(*body, feet);
    return body;
}

void Arena::Place(JX_Physics& body, Vec2 feet) {
    // The object's position is the middle of the body, so a body 20 high with its feet at y = 0 is
    // put at y = 10. It is moved before the messages go out, so their handlers find it in its
    // final place.
    body.Owner().SetXY(feet + Vec2(0, body.physicsHeight / 2));
    for (const auto message : {msg::Initialize, msg::PreReset, msg::Reset}) body.Owner().Send(message);
}
