#include "terrain/ground/terrain.h"
#include "terrain/physics/physics_manager.h"

namespace {

/// How far up a body a steep slope is felt, as a fraction of its height.
constexpr float kSlopeContactHeight = 0.6f;

void Block(SideHit& hit, int x, int y) {
    hit.blocked = true;
    hit.colorPixel = {x, y};
}

/// The last row of a column's solid run, counting on into the piece above, or a wall cut by a seam would be a step.
int TopOf(const JX_Terrain& piece, int x, const TerrainBit& run) {
    if (run.end + 1 < piece.GetHeightInPixels()) return run.end;
    const TerrainPosition above = piece.CalculateProperTerrainPositions({x, run.end + 1, piece.GetTerrainReader()});
    if (above.reader == piece.GetTerrainReader()) return run.end;
    const TerrainBit& rest = above.reader->GetTerrainInfo().FindCurrentColumnsBlock(above.x, above.y);
    return rest.solid ? run.end + 1 + rest.end : run.end;
}

}  // namespace

SideHit JX_Terrain::CanAdvanceRight(int x0, int x1, int y, bool wasOnTerrain, Vec2 objectSize) const {
    return CanAdvance(1, x0, x1, y, wasOnTerrain, objectSize);
}

SideHit JX_Terrain::CanAdvanceLeft(int x0, int x1, int y, bool wasOnTerrain, Vec2 objectSize) const {
    return CanAdvance(-1, x0, x1, y, wasOnTerrain, objectSize);
}

SideHit JX_Terrain::CanAdvance(int step, int x0, int x1, int y, bool wasOnTerrain, Vec2 objectSize) const {
    const int height = engine::RoundToInt(worldToTerrainPixelFactor.y * objectSize.y);
    const int reach = step * GetHalfWidthInPixels(objectSize.x);
    const auto isInside = [this](int column) { return column == CorrectX(column); };

    SideHit hit;
    int column = x0 + reach;  // under the box's leading edge
    if ((x1 - x0) * step < 0 || !isInside(column)) {
        column -= step;
    } else {
        for (;; column += step) {
            wasOnTerrain ? CheckWalkInto(column, y, step, height, hit) : CheckIfFits(column, y, height, hit);
            if (hit.blocked || column == x1 + reach || !isInside(column + step)) break;
        }
    }

    if (hit.blocked) hit.color = GetColor(hit.colorPixel.x, hit.colorPixel.y);
    // A column's world position is its left edge, so a box in the air stops one further from a wall on its left.
    hit.pixelX = column - reach + (!wasOnTerrain && step < 0 ? 1 : 0);
    hit.terrainX = CalculateTerrainX(hit.pixelX);
    return hit;
}

/// On the ground, a column stops a box if it is a wall, too steep, or too low overhead.
void JX_Terrain::CheckWalkInto(int x, int y, int step, int height, SideHit& hit) const {
    const TerrainBit& run = Runs().FindCurrentColumnsBlock(x, y);
    const TerrainBit* air = &run;
    if (run.solid) {
        const int highestStep = GetSlopeWindow().maxStep;
        if (TopOf(*this, x, run) - y + 1 > highestStep) return Block(hit, x, y + highestStep);
        if (static_cast<float>(run.angleTop * step) > JX_PhysicsManager::Instance->maxTerrainAngle) {
            hit.isAngleCollision = true;
            const int contactY = y + static_cast<int>(static_cast<float>(height) * kSlopeContactHeight);
            const std::optional<int> contactX = FindSlopeContact(x, y, step, contactY);
            return contactX ? Block(hit, *contactX, contactY) : Block(hit, x, run.end);
        }
        air = Runs().RunAbove(run);
    }
    const TerrainBit* roof = air ? Runs().RunAbove(*air) : nullptr;
    if (roof && roof->start < y + height) Block(hit, x, roof->start);
}

std::optional<int> JX_Terrain::FindSlopeContact(int x, int y, int step, int contactY) const {
    for (int i = 1; i <= JX_PhysicsManager::Instance->widthUsedToCalculateAngle / 2; ++i) {
        const int column = x + i * step;
        if (column <= 0 || column >= size.x) break;
        const TerrainBit& run = Runs().FindCurrentColumnsBlock(column, y);
        if (run.solid && run.end > contactY) return column;
    }
    return std::nullopt;
}

/// In the air, a column stops a box unless it is free for the box's whole height.
void JX_Terrain::CheckIfFits(int x, int y, int height, SideHit& hit) const {
    const TerrainBit& run = Runs().FindCurrentColumnsBlock(x, y);
    const int quarter = height / 4;
    const bool endsBelowTop = run.end < y + height;
    if (!run.solid && !endsBelowTop) return;

    Block(hit, x, CorrectY(run.solid ? std::min<int>(run.end, y + height / 2) : run.end + 1));
    hit.isLessThanQuarterHeightCollision = run.solid && run.end < y + quarter;
    // A wall whose top is level with the head is still a wall. Only an overhang there is a ledge to hang from as from a
    // roof, and a body that took a wall for one would let go of it at once, since no roof holds it.
    hit.isLessThanQuarterHeightCollisionTop = !run.solid && run.end > y + 3 * quarter;
}

JX_Terrain::Footprint JX_Terrain::GetFootprint(int x, float objectWidth) const {
    // Narrower than the box, so that a wall beside it is not taken for a floor.
    const int inset = static_cast<int>(worldToTerrainPixelFactor.x * objectWidth) - 2;
    const int width = inset < 0 ? 1 : inset;
    const int center = CorrectX(x);
    return {
        .center = center, .first = CorrectX(center - width / 2), .last = CorrectX(center + width / 2), .width = width};
}

std::optional<JX_Terrain::Footprint> JX_Terrain::GetFootprintBeside(int x, float objectWidth) const {
    const Footprint whole = GetFootprint(CorrectX(x), objectWidth);
    const int first = x - whole.width / 2;
    const int last = x + whole.width / 2;
    if (last < 0 || first >= size.x) return std::nullopt;
    return Footprint{.center = CorrectX(x), .first = CorrectX(first), .last = CorrectX(last), .width = whole.width};
}

std::optional<glm::ivec2> JX_Terrain::FindSolidInLine(const Footprint& footprint, int y) const {
    const TerrainBit& run = Runs().FindCurrentRowsBlock(footprint.first, y);
    if (run.solid) return glm::ivec2(std::min<int>(footprint.first + footprint.width / 2, run.end), y);
    if (run.end < footprint.last) return glm::ivec2(run.end + 1, y);
    return std::nullopt;
}

FloorHit JX_Terrain::CheckFloor(int x, int y0, int y1, bool wasOnTerrain, Vec2 objectSize,
                                float maxBorderDifference) const {
    const Footprint footprint = GetFootprint(x, objectSize.x);
    FloorHit hit = ScanForFloor(footprint, y0, y1);
    if (hit.found || wasOnTerrain) SettleOnFloor(footprint.center, y0, maxBorderDifference, hit);
    return FinishFloor(wasOnTerrain, hit);
}

FloorHit JX_Terrain::CheckFloorBeside(int x, int y0, int y1, bool wasOnTerrain, Vec2 objectSize) const {
    const std::optional<Footprint> part = GetFootprintBeside(x, objectSize.x);
    if (!part) return {};
    FloorHit hit = ScanForFloor(*part, y0, y1);
    if (!hit.found) return {};
    // The centre is over the other piece, which has found no floor: this ground is a ledge under the box's side.
    (x < 0 ? hit.isAtBorderRight : hit.isAtBorderLeft) = true;
    SettleOnLedge(y0, hit);
    return FinishFloor(wasOnTerrain, hit);
}

FloorHit JX_Terrain::ScanForFloor(const Footprint& footprint, int y0, int y1) const {
    FloorHit hit{.colorPixel = {footprint.first, y0}, .pixelH = y0 + 1};
    for (int row = y0; y0 < size.y && row >= std::max(y1, 0) && !hit.found; --row) {
        hit.pixelH = row;
        if (const auto solid = FindSolidInLine(footprint, row)) {
            hit.found = true;
            hit.colorPixel = *solid;
            hit.color = GetColor(solid->x, solid->y);
        }
    }
    return hit;
}

FloorHit JX_Terrain::FinishFloor(bool wasOnTerrain, FloorHit& hit) const {
    const glm::ivec2 underfoot{hit.colorPixel.x, hit.pixelH - 1};
    hit.angle = Runs().FindCurrentColumnsBlock(underfoot.x, underfoot.y - 1).angleTop;
    const bool isTooSteepLeft = IsTooSteep(1, hit.angle, underfoot);
    const bool isTooSteepRight = IsTooSteep(-1, hit.angle, underfoot);
    hit.isTooSteep = isTooSteepLeft || isTooSteepRight;
    hit.isSlidingLeft = wasOnTerrain && isTooSteepLeft;
    hit.isSlidingRight = wasOnTerrain && isTooSteepRight;
    hit.terrainH = CalculateTerrainH(hit.pixelH);
    return hit;
}

/// A box stands on the ground under its centre or, over a deep gap, on the ledge that its side has found.
void JX_Terrain::SettleOnFloor(int centerX, int y0, float maxBorderDifference, FloorHit& hit) const {
    const TerrainBit& underCenter = Runs().FindCurrentColumnsBlock(centerX, hit.pixelH);
    if (underCenter.solid) {
        hit.pixelH = underCenter.end + 1;
        return;
    }
    if (static_cast<float>(hit.pixelH - underCenter.start) < worldToTerrainPixelFactor.y * maxBorderDifference) return;

    (hit.colorPixel.x < centerX ? hit.isAtBorderLeft : hit.isAtBorderRight) = true;
    SettleOnLedge(y0, hit);
}

void JX_Terrain::SettleOnLedge(int y0, FloorHit& hit) const {
    const int ledgeTop = Runs().FindCurrentColumnsBlock(hit.colorPixel.x, hit.pixelH).end;
    hit.found = hit.found && ledgeTop < y0;
    hit.pixelH = std::min(ledgeTop + 1, y0);
}

bool JX_Terrain::IsTooSteep(int uphill, int angle, glm::ivec2 underfoot) const {
    const JX_PhysicsManager& physics = *JX_PhysicsManager::Instance;
    const float steepness = static_cast<float>(angle * uphill);
    if (steepness <= physics.maxTerrainAngle) return false;
    if (steepness <= physics.maxSlidingAngleIfNotBorder || physics.nearAnglesUsedToDetectSliding < 1) return true;

    // The foot of a wall reads as upright too; on a true slope the ground a little downhill is also steep.
    const int downhillX = underfoot.x - uphill * (physics.nearAnglesUsedToDetectSliding / 2);
    const TerrainBit& run = Runs().FindCurrentColumnsBlock(downhillX, underfoot.y - 1);
    const TerrainBit* ground = run.solid ? &run : Runs().RunBelow(run);
    return ground && static_cast<float>(ground->angleTop * uphill) >= physics.maxTerrainAngle;
}

RoofHit JX_Terrain::CheckRoof(int x, int y0, int y1, Vec2 objectSize) const {
    return CheckRoofOver(GetFootprint(x, objectSize.x), y0, y1, objectSize);
}

RoofHit JX_Terrain::CheckRoofBeside(int x, int y0, int y1, Vec2 objectSize) const {
    const std::optional<Footprint> part = GetFootprintBeside(x, objectSize.x);
    return part ? CheckRoofOver(*part, y0, y1, objectSize) : RoofHit{};
}

RoofHit JX_Terrain::CheckRoofOver(const Footprint& footprint, int y0, int y1, Vec2 objectSize) const {
    const int height = static_cast<int>(worldToTerrainPixelFactor.y * objectSize.y);

    RoofHit hit;
    // A head that is already above the piece meets nothing in it: its top row may be the slope underfoot.
    if (y0 + height >= size.y) return hit;

    int row = CorrectY(y0 + height);
    for (; row <= CorrectY(y1 + height); ++row) {
        if (const auto solid = FindSolidInLine(footprint, row)) {
            hit = {.found = true, .color = GetColor(solid->x, solid->y), .colorPixel = *solid};
            break;
        }
    }
    hit.angle = Runs().FindCurrentColumnsBlock(footprint.first, row).angleBottom;
    hit.pixelH = row - height - 1;
    hit.terrainH = CalculateTerrainH(hit.pixelH);
    return hit;
}
