/*
 * Represents one piece of terrain: it sets up the scale between world units and pixels, links
 * itself into the level, and converts positions between the two. Cells that leave the piece are
 * carried into a connected one whose cells have been read, or else held at the border. The colours
 * themselves sit in a reader that the piece may lack, so code that touches them checks for it or
 * expects the caller to have done so. Initialize must succeed before updates do anything.
 */
#include "terrain/ground/terrain.h"

#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/io/input.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/paint/terrain_painter.h"
#include "terrain/physics/physics_manager.h"

void JX_Terrain::Describe(engine::Schema<JX_Terrain>& schema) {
    schema.Field("physicsTexture", &JX_Terrain::physicsTexture)
        .Field("debugDisplacement", &JX_Terrain::debugDisplacement)
        .Field("updateDebugTime", &JX_Terrain::updateDebugTime)
        .On(msg::PreReset, &JX_Terrain::PreReset)
        .On(msg::Reset, &JX_Terrain::Reset);
}

void JX_Terrain::Initialize() {
    JX_PhysicsManager& physics = *JX_PhysicsManager::Instance;
    if (physicsTexture) size = {GetPhysicsTexture().width, GetPhysicsTexture().height};
    // The size is checked before it is used as a divisor below. A piece refused here never reaches
    // the physics manager's list through this call, and its update returns at once.
    if (size.x == 0 || std::max(size.x, size.y) > physics.maxTerrainTextureSize) {
        engine::LogError("Terrain {} needs a physics texture of at most {} pixels a side, and is left out", Name(),
                         physics.maxTerrainTextureSize);
        return;
    }

    const Vec2 scale = Owner().LocalScale();
    quad = {Owner().Position(), scale.x, scale.y};
    // A piece 100 units wide with 400 pixels has 0.25 units to a pixel, and 4 pixels to a unit.
    terrainPixelToWorldFactor = scale / Vec2(size);
    worldToTerrainPixelFactor = 1.0f / terrainPixelToWorldFactor;

    const JX_BrushManager& brushes = *JX_BrushManager::Instance;
    terrainPainter = GetComponent<JX_TerrainPainter>();
    terrainPainter->InitializeTerrainPainter(brushes.removingSpeed, brushes.removingDistance);

    // Has to come before AddTerrain, which fills this list with the pieces added so far.
    terrainConnections.clear();
    physics.AddTerrain(this);
    isInitialized = true;
}

void JX_Terrain::OnUpdate() {
    if (!isInitialized) return;
    terrainPainter->UpdatePaintings();
    // Moves this frame's mark into the last frame's and clears it, so a mark outlives one update
    // and is gone after the next unless it is set again.
    hasPaintedBrownLastFrame = std::exchange(hasPaintedBrown, false);
    if (JX_GameWorldManager::Instance->debugging) UpdateDebugView();
}

void JX_Terrain::PreReset() {
    // Colours can be restored only through a reader; the painted mark is dropped with or without
    // one.
    if (terrainReader) terrainReader->RestoreTerrainColor();
    hasBeenPainted = false;
}

void JX_Terrain::Reset() {
    hasPaintedBrown = hasPaintedBrownLastFrame = false;
}

// Spreads outwards through the connections, with the list serving as its own queue: first this
// piece, then its neighbours, then theirs. The count includes this piece, so 4 gives at most three
// others, and fewer if the connected group is smaller. Indexing is needed because the list grows
// during the loop.
void JX_Terrain::PrecalculateNearestTerrains(int count) {
    nearestTerrains = {this};
    for (std::size_t next = 0; next < nearestTerrains.size(); ++next) {
        for (const Ref<JX_Terrain> neighbour : nearestTerrains[next]->terrainConnections) {
            if (std::ssize(nearestTerrains) >= count) return;
            if (std::find(nearestTerrains.begin(), nearestTerrains.end(), neighbour) == nearestTerrains.end()) {
                nearestTerrains.push_back(neighbour);
            }
        }
    }
}

void JX_Terrain::ForceLoadEntireTerrain() {
    if (!terrainReader || IsReaded()) return;
    if (JX_GameWorldManager::Instance->debugging) {
        engine::LogInfo(" FORCE LOAD ENTIRE TERRAIN {} terrainReader {}", id,
                        engine::NameOf(terrainReader->GetCurrentState()));
    }
    terrainReader->ForceLoadEntireTerrain();
}

const engine::Image& JX_Terrain::GetPhysicsTexture() const {
    return physicsTexture->Pixels();
}

// Converts the world sizes into whole pixels, dropping fractions: at 4 pixels a unit, a width of
// 1.6 units becomes 6 pixels.
TerrainInfo::SlopeWindow JX_Terrain::GetSlopeWindow() const {
    const JX_PhysicsManager& physics = *JX_PhysicsManager::Instance;
    const glm::ivec2 pixels =
        worldToTerrainPixelFactor * Vec2(physics.widthUsedToCalculateAngle, physics.maxAngleHeight);
    return {.width = pixels.x, .maxStep = pixels.y};
}

float JX_Terrain::CalculateTerrainX(int pixelX) const {
    // With 401 columns the middle is column 200, and that column gets exactly the x of the centre.
    const int middle = size.x / 2;  // a whole column, as the reader counts them
    return quad.GetCenterPosition().x + terrainPixelToWorldFactor.x * static_cast<float>(pixelX - middle);
}

float JX_Terrain::CalculateTerrainH(int pixelH) const {
    const int middle = size.y / 2;  // a whole row, as the reader counts them
    return quad.GetCenterPosition().y + terrainPixelToWorldFactor.y * static_cast<float>(pixelH - middle);
}

// Both corners are held within the piece, so the result is never empty: columns 390 to 420 of a
// piece 400 wide become 390 to 399, and an area wholly outside shrinks onto the border.
CellRect JX_Terrain::ToCells(const JX_Quad& area) const {
    const CellRect bounds{{0, 0}, size - 1};
    return {bounds.Clamp(ToPixel(area.GetBottomLeftPosition())), bounds.Clamp(ToPixel(area.GetTopRightPosition()))};
}

// Handles x before y. A cell that is carried across is returned at once; if no neighbour takes it,
// the coordinate is pulled back to this piece and the other one is tried. The result therefore
// always has a reader that can be asked, provided the given one had.
TerrainPosition JX_Terrain::CalculateProperTerrainPositions(TerrainPosition position) const {
    if (position.x != CorrectX(position.x)) {
        if (const auto carried = CarryAcross(position.x < 0 ? Direction::Left : Direction::Right, position))
            return *carried;
        position.x = CorrectX(position.x);
    }
    if (position.y != CorrectY(position.y)) {
        if (const auto carried = CarryAcross(position.y < 0 ? Direction::Floor : Direction::Roof, position))
            return *carried;
        position.y = CorrectY(position.y);
    }
    return position;
}

std::optional<TerrainPosition> JX_Terrain::CarryAcross(Direction side, TerrainPosition position) const {
    const int across = IsWall(side) ? 0 : 1;
    const int along = 1 - across;
    const bool forward = SignOf(side) > 0;

    for (const Ref<JX_Terrain> near : terrainConnections) {
        const bool liesBeyond = forward ? near->GetMaxPosition()[across] > GetMaxPosition()[across]
                                        : near->GetMinPosition()[across] < GetMinPosition()[across];
        // A neighbour that has not been read has no cells to offer, so it is passed over as if
        // there were none.
        if (!liesBeyond || !near->IsReaded()) continue;

        const glm::ivec2 displacement =
            Vec2(GetMaxPosition() - near->GetMaxPosition()) * near->worldToTerrainPixelFactor;
        glm::ivec2 cell = glm::ivec2(position.x, position.y) + displacement;
        // The cell enters at the neighbour's facing edge however far it overshot: 3 pixels past
        // the right side still gives column 0, and past the left side a neighbour 400 wide gives
        // column 399.
        cell[across] = forward ? 0 : near->size[across] - 1;
        if (cell[along] > 0 && cell[along] < near->size[along])
            return TerrainPosition{cell.x, cell.y, near->terrainReader};
    }
    return std::nullopt;
}

// Samples a grid instead of every cell, and lets each hit stand for a whole square. With a spacing
// of 4 a hit counts 16, so a demand for 50 is met by the fourth hit, at 64. The spacing must be
// positive, or the loops would not advance.
bool JX_Terrain::CountNumberOfPaintings(int requiredNumberOfPaintings, TerrainColor colorToCheck, Vec2 terrainPixel,
                                        const JX_Quad& checkPaintingQuad, int spacing) const {
    const glm::ivec2 areaSize = Vec2(checkPaintingQuad.width, checkPaintingQuad.height) * worldToTerrainPixelFactor;
    const CellRect area = CellRect::Around(terrainPixel, areaSize / 2);
    int count = 0;
    for (int y = CorrectY(area.min.y); y <= CorrectY(area.max.y); y += spacing) {
        for (int x = CorrectX(area.min.x); x <= CorrectX(area.max.x); x += spacing) {
            if (GetColor(x, y) != colorToCheck) continue;
            count += spacing * spacing;
            if (count >= requiredNumberOfPaintings) return true;
        }
    }
    return false;
}

/// With Control held, W shows the cells, S refreshes them and D hides the paint.
void JX_Terrain::UpdateDebugView() {
    const engine::Input& input = engine::GetInput();
    const auto pressed = [&](engine::Key key) { return input.IsHeld(engine::Key::Control) && input.WentDown(key); };

    if (pressed(engine::Key::W)) {
        isDebuggingPhysics = !isDebuggingPhysics;
        // The shift is undone by its opposite on the next press, so the piece returns to its
        // place.
        Owner().Move({0, 0, isDebuggingPhysics ? -debugDisplacement : debugDisplacement});
        GetComponent<engine::MeshRenderer>()->SetEnabled(isDebuggingPhysics);
    }
    // Filling the timer lets the time added below push it over the limit, so the picture is
    // renewed in this same frame instead of after the usual wait.
    if (pressed(engine::Key::W) || pressed(engine::Key::S)) elapsedTimeSinceLastDebugUpdate = updateDebugTime;
    if (pressed(engine::Key::D)) terrainPainter->SetVisible(!terrainPainter->IsVisible());
    if (!isDebuggingPhysics || !IsReaded()) return;

    elapsedTimeSinceLastDebugUpdate += engine::DeltaTime();
    if (elapsedTimeSinceLastDebugUpdate <= updateDebugTime) return;
    elapsedTimeSinceLastDebugUpdate = 0;
    GetComponent<engine::MeshRenderer>()->OwnMaterial()->SetTexture(
        engine::Texture::FromImage(terrainReader->GeneratePhysicsDebugTexture()));
}
