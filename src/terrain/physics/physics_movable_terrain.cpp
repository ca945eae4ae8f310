#include "terrain/ground/terrain.h"
#include "terrain/physics/physics_manager.h"
#include "terrain/physics/physics_movable.h"

namespace {

constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kGroundFollowingPixels = 5;

int AxisOf(Direction side) {
    return IsWall(side) ? kX : kY;
}

bool IsRead(Ref<JX_Terrain> piece) {
    return piece && piece->IsReaded();
}

/// The coordinate of one edge, negated on the low sides so that farther out is always greater.
float Reach(const JX_Quad& quad, Direction side) {
    switch (side) {
        case Direction::Floor: return -quad.bottomBound;
        case Direction::Roof: return quad.topBound;
        case Direction::Left: return -quad.leftBound;
        case Direction::Right: return quad.rightBound;
    }
    return 0;
}

/// The pixel column or row at which a piece ends on that side.
int EdgePixel(const JX_Terrain& piece, Direction side) {
    if (SignOf(side) < 0) return 0;
    return IsWall(side) ? piece.GetWidthInPixels() : piece.GetHeightInPixels();
}

}  // namespace

/// The walls come first, then the roof and the floor; if either of those was hit, the walls are tried again from the
/// corrected height. A query sees one piece only, so a step that changes piece asks the old one, then the new.
class JX_PhysicsMovable::TerrainTest {
public:
    explicit TerrainTest(JX_PhysicsMovable& testedBody)
        : body(testedBody),
          startX(body.GetPosition().x),
          startColumn(Pixel().x),
          movement(body.GetPosition() - body.lastPosition) {}

    void Run() {
        body.ForgetLowSteps();
        body.movedYBeforeCorrection = movement.y;
        const bool mustLookAround = body.NeedsCheckingBecauseOfBrown();
        if (MovedInX() || mustLookAround || body.isBeingPushedRight) TestWall(right);
        if (!right.isHit && (MovedInX() || mustLookAround || body.isBeingPushedLeft)) TestWall(left);
        const bool hitRoof = (MovedInY() || mustLookAround) && TestRoof();
        const bool hitFloor = (MovedInY() || (body.WasStickedNotFloor() && body.IsGrounded())) && TestFloor();

        if (hitRoof) ApplyEffectOf(Direction::Roof);
        if (hitFloor) {
            ApplyEffectOf(Direction::Floor);
        } else {
            body.SetOnAir();
        }

        if ((hitRoof || hitFloor) && !body.wasStickedToTop) RetestWalls();
        if (right.isHit) ApplyEffectOf(Direction::Right);
        if (left.isHit) ApplyEffectOf(Direction::Left);
    }

private:
    struct Wall {
        Direction side;
        bool isHit = false;
        bool isAngleCollision = false;
    };

    // A body that a correction has put back where it was has not moved. So it rests at the steep foot of a wall.
    bool MovedInX() const { return body.GetPosition().x != body.lastPosition.x; }
    bool MovedInY() const { return body.GetPosition().y != body.lastPosition.y; }
    glm::ivec2 Pixel() const { return body.currentTerrainPixel; }
    glm::ivec2 LastPixel() const { return body.lastTerrainPixel; }
    JX_Terrain& Current() const { return *body.currentTerrain; }
    JX_Terrain& Last() const { return *body.lastTerrain; }

    bool HasChangedPiece() const {
        return body.hasChangedTerrainThisFrame && IsRead(body.currentTerrain) && IsRead(body.lastTerrain);
    }

    bool HasCrossedSeam(Direction side) const {
        const float gap = -Reach(Current().quad, Opposite(side)) - Reach(Last().quad, side);
        return gap >= -tuning.terrainDistanceMargin;
    }

    /// Whether the body has just left the level over that edge of its last piece.
    bool HasLeftLevel(Direction side) const {
        return !body.currentTerrain && body.wasOnTerrainLastFrame && IsRead(body.lastTerrain) &&
               Reach(JX_Quad(body.GetPosition(), size.x, size.y), side) > Reach(Last().quad, side);
    }

    /// The column or row where the movement ends, counted in the last piece's pixels.
    int EndInLastPiece(Direction side) const {
        const int axis = AxisOf(side);
        return static_cast<int>(body.lastTerrainPixel[axis] + movement[axis] * Last().worldToTerrainPixelFactor[axis]);
    }

    /// A body stopped by the piece that it was leaving is still in that piece.
    bool StayIfHit(bool isHit) {
        if (isHit) PutIn(body.lastTerrain);
        return isHit;
    }

    /// The next step must notice if the body leaves this piece again.
    void PutIn(Ref<JX_Terrain> piece) {
        body.currentTerrain = piece;
        body.lastCalculatedTerrainId = piece->id;
    }

    void TestWall(Wall& wall) { SweepWall(wall, Pixel().x, true); }

    void RetestWalls() {
        const bool isRightHit = RetestWall(right, false);
        RetestWall(left, isRightHit);
    }

    bool RetestWall(Wall& wall, bool keepCorrection) {
        if (!MovedInX() && (!wall.isHit || wall.isAngleCollision)) return false;
        SweepWall(wall, startColumn, false);
        if (!wall.isHit && !keepCorrection) {
            body.Owner().SetX(startX);
            body.currentTerrainPixel.x = startColumn;
        }
        return wall.isHit;
    }

    void SweepWall(Wall& wall, int column, bool isFirstPass) {
        body.collisionInfo.ResetCollisionsWithTerrain(wall.side);
        wall.isHit = false;
        const int row = Pixel().y;
        const bool isGrounded = !body.IsOnAir();
        if (HasChangedPiece() && HasCrossedSeam(wall.side)) {
            const glm::ivec2 end =
                isFirstPass ? glm::ivec2(EndInLastPiece(wall.side), LastPixel().y) : glm::ivec2(column, row);
            if (StayIfHit(ProbeWall(wall, Last(), LastPixel().x, end.x, end.y, isGrounded))) return;
            const bool onlyTerrainCounts = isFirstPass && wall.side == Direction::Left;
            ProbeWall(wall, Current(), column, column, row, onlyTerrainCounts ? body.isOnTerrain : isGrounded);
        } else if (HasChangedPiece()) {
            ProbeWall(wall, Current(), column, column, row, isGrounded);
        } else if (IsRead(body.currentTerrain)) {
            ProbeWall(wall, Current(), LastPixel().x, column, row, isGrounded);
        } else if (HasLeftLevel(wall.side)) {
            StayIfHit(ProbeWall(wall, Last(), LastPixel().x, EdgePixel(Last(), wall.side), row, isGrounded));
        }
        if (!wall.isHit && IsRead(body.currentTerrain)) ProbeAcrossSeam(wall, column, isGrounded);
    }

    /// A piece's queries end at its edge, so a wall that begins in the next piece is asked of that piece as soon as the
    /// box's side is over the seam. Otherwise the centre would have to cross first, and the box would already be in it.
    void ProbeAcrossSeam(Wall& wall, int column, bool isGrounded) {
        const int sign = static_cast<int>(SignOf(wall.side));
        Vec2 pixel;
        const Ref<JX_Terrain> next = NextPieceAt(wall.side, pixel);
        if (!next) return;

        const glm::ivec2 shift = Current().ToPixel(Vec2(next->GetMinPosition()));
        const int reach = next->GetHalfWidthInPixels(size.x);
        const int firstCentre = sign > 0 ? -reach : next->GetWidthInPixels() - 1 + reach;
        // The last column counts in another piece's cells after a change of piece.
        const int start = body.hasChangedTerrainThisFrame ? column : LastPixel().x;
        const int from = sign * std::max(sign * (start - shift.x), sign * firstCentre);
        ProbeWall(wall, *next, from, column - shift.x, static_cast<int>(pixel.y), isGrounded, shift);
    }

    /// The answer is given in the current piece's cells, which `shift` says where the queried piece starts.
    bool ProbeWall(Wall& wall, const JX_Terrain& piece, int from, int to, int row, bool isGrounded,
                   glm::ivec2 shift = {}) {
        const auto query = wall.side == Direction::Left ? &JX_Terrain::CanAdvanceLeft : &JX_Terrain::CanAdvanceRight;
        const SideHit hit = (piece.*query)(from, to, row, isGrounded, size);
        body.TouchAt(wall.side) = {hit.isLessThanQuarterHeightCollision, hit.isLessThanQuarterHeightCollisionTop,
                                   Vec2(hit.colorPixel + shift)};
        wall.isAngleCollision = hit.isAngleCollision;
        wall.isHit = hit.blocked;
        if (hit.blocked) Collide(wall.side, hit.color, hit.terrainX, hit.pixelX + shift.x);
        return hit.blocked;
    }

    bool TestRoof() {
        constexpr Direction side = Direction::Roof;
        body.collisionInfo.ResetCollisionsWithTerrain(side);
        if (HasChangedPiece() && HasCrossedSeam(side)) {
            return StayIfHit(ProbeRoof(Last(), LastPixel().x, LastPixel().y, EndInLastPiece(side))) ||
                   ProbeRoof(Current(), Pixel().x, 0, Pixel().y);
        }
        // The last row is one of the piece above, and a sweep from there would take the ground below for a roof.
        if (HasChangedPiece() && HasCrossedSeam(Direction::Floor)) {
            return ProbeRoof(Current(), Pixel().x, Pixel().y, Pixel().y);
        }
        if (IsRead(body.currentTerrain)) {
            return ProbeRoof(Current(), Pixel().x, LastPixel().y, Pixel().y) ||
                   (!body.hasChangedTerrainThisFrame &&
                    (ProbeRoofAcrossSeam(Direction::Left) || ProbeRoofAcrossSeam(Direction::Right)));
        }
        return HasLeftLevel(side) && StayIfHit(ProbeRoof(Last(), Pixel().x, LastPixel().y, EdgePixel(Last(), side)));
    }

    /// A head half under ground that begins in the next piece would else rise through it.
    bool ProbeRoofAcrossSeam(Direction wall) {
        Vec2 pixel;
        const Ref<JX_Terrain> next = NextPieceAt(wall, pixel);
        if (!next) return false;
        const glm::ivec2 shift = Current().ToPixel(Vec2(next->GetMinPosition()));
        const RoofHit hit =
            next->CheckRoofBeside(Pixel().x - shift.x, LastPixel().y - shift.y, Pixel().y - shift.y, size);
        if (!hit.found) return false;
        body.roofTerrainAngle = hit.angle;
        body.possibleTerrainPixelToCheckForBrownTop = Vec2(hit.colorPixel + shift);
        Collide(Direction::Roof, hit.color, hit.terrainH, hit.pixelH + shift.y);
        return true;
    }

    /// The read piece beside the current one that holds the box's lower corner on that side, if any.
    Ref<JX_Terrain> NextPieceAt(Direction wall, Vec2& pixel) const {
        const Vec3 corner = body.GetBottomCenterPosition() + Vec3(SignOf(wall) * size.x / 2, 0, 0);
        const Ref<JX_Terrain> next = tuning.CalculateCurrentTerrain(corner, body.currentTerrain, pixel);
        const bool isBeside = IsRead(next) && next != body.currentTerrain && pixel.y < next->GetHeightInPixels();
        return isBeside ? next : nullptr;
    }

    bool ProbeRoof(const JX_Terrain& piece, int column, int from, int to) {
        const RoofHit hit = piece.CheckRoof(column, from, to, size);
        body.roofTerrainAngle = hit.angle;
        body.possibleTerrainPixelToCheckForBrownTop = hit.colorPixel;
        if (hit.found) Collide(Direction::Roof, hit.color, hit.terrainH, hit.pixelH);
        return hit.found;
    }

    bool TestFloor() {
        constexpr Direction side = Direction::Floor;
        body.collisionInfo.ResetCollisionsWithTerrain(side);
        const bool isGrounded = !body.IsOnAir();
        const bool isFirm = isGrounded && !body.IsStickedNotFloor();
        if (HasChangedPiece() && HasCrossedSeam(side)) {
            return StayIfHit(ProbeFloor(Last(), LastPixel().x, LastPixel().y, EndInLastPiece(side), isFirm)) ||
                   ProbeFloor(Current(), Pixel().x, Current().GetHeightInPixels() - 1, Pixel().y, isGrounded);
        }
        if (HasChangedPiece()) return ProbeFloorHere(Pixel().y, Pixel().y, isFirm);
        if (IsRead(body.currentTerrain)) {
            const int lowestRow = Pixel().y - (FollowsGround() ? kGroundFollowingPixels : 0);
            return ProbeFloorHere(LastPixel().y, lowestRow, isFirm);
        }
        return HasLeftLevel(side) &&
               StayIfHit(ProbeFloor(Last(), Pixel().x, LastPixel().y, EdgePixel(Last(), side), isFirm));
    }

    /// A body that goes downhill feels for the ground below, or it would hop from pixel to pixel of a steep slope.
    bool FollowsGround() const {
        return body.isGrounded && body.isOnTerrain && !body.isBouncing && movement.x != 0 && movement.y < 0;
    }

    bool ProbeFloorHere(int from, int to, bool isGrounded) {
        return ProbeFloor(Current(), Pixel().x, from, to, isGrounded) ||
               ProbeFloorAcrossSeam(Direction::Left, to, isGrounded) ||
               ProbeFloorAcrossSeam(Direction::Right, to, isGrounded);
    }

    /// A box whose centre has passed the edge of ground that ends at a seam still stands on it with its side.
    bool ProbeFloorAcrossSeam(Direction wall, int to, bool isGrounded) {
        Vec2 pixel;
        const Ref<JX_Terrain> next = NextPieceAt(wall, pixel);
        if (!next) return false;
        const glm::ivec2 shift = Current().ToPixel(Vec2(next->GetMinPosition()));
        // The rows count from where the feet were, even when the last step was in yet another piece.
        const int from = next->ToPixel(Vec2(body.lastPosition) - Vec2(0, size.y / 2)).y;
        FloorHit hit = next->CheckFloorBeside(Pixel().x - shift.x, from, to - shift.y, isGrounded, size);
        if (!hit.found) return false;
        hit.colorPixel += shift;
        hit.pixelH += shift.y;
        return RecordFloor(hit);
    }

    bool ProbeFloor(const JX_Terrain& piece, int column, int from, int to, bool isGrounded) {
        FloorHit hit = piece.CheckFloor(column, from, to, isGrounded, size, tuning.maxAngleHeight);
        if (hit.found && hit.pixelH >= piece.GetHeightInPixels()) ClimbIntoPieceAbove(piece, isGrounded, hit);
        return RecordFloor(hit);
    }

    bool RecordFloor(const FloorHit& hit) {
        body.terrainAngle = hit.angle;
        body.isAtBorderLeft = hit.isAtBorderLeft;
        body.isAtBorderRight = hit.isAtBorderRight;
        body.isSlidingLeft = hit.isSlidingLeft;
        body.isSlidingRight = hit.isSlidingRight;
        body.isOnSteepGround = hit.isTooSteep;
        if (hit.found) Collide(Direction::Floor, hit.color, hit.terrainH, hit.pixelH);
        return hit.found;
    }

    /// Ground that reaches the top of a piece may go on rising in the next one, which the body would else walk through.
    void ClimbIntoPieceAbove(const JX_Terrain& piece, bool isGrounded, FloorHit& hit) {
        const Vec3 overSeam(body.GetPosition().x, piece.quad.topBound + piece.terrainPixelToWorldFactor.y / 2, 0);
        Vec2 pixel;
        const Ref<JX_Terrain> above = tuning.CalculateCurrentTerrain(overSeam, body.currentTerrain, pixel);
        if (!IsRead(above)) return;
        const FloorHit higher = above->CheckFloor(pixel.x, pixel.y, pixel.y, isGrounded, size, tuning.maxAngleHeight);
        if (!higher.found) return;
        hit = higher;
        PutIn(above);
        body.currentTerrainPixel = pixel;
    }

    void Collide(Direction side, TerrainColor color, float coordinate, int pixel) {
        CorrectPosition(body.collisionInfo.GetCollisionDirection(side).AddCollision(color, {}, coordinate, pixel));
    }

    void CorrectPosition(const JX_Collision& contact) {
        if (contact.collisionColor == TerrainColor::White) return;
        const int axis = AxisOf(contact.direction);
        const float sign = SignOf(contact.direction);
        Vec3 position = body.GetPosition();

        float target = contact.paramF;
        if (axis == kY) {
            target += size.y / 2;
            if ((position.y - body.lastPosition.y) * sign <= 0) return;
        } else {
            // In the air the body stays a little inside the wall, so that it keeps feeling brown there.
            if (!body.IsGrounded()) target += sign * tuning.brownStickedPositionMargin;
            if ((position.x - target) * sign <= 0) return;
        }
        // Answers at a seam are less sure, but taking back the step's own movement is always safe.
        const float trusted = std::max(tuning.maxPositionCorrectionIfChangedTerrain, std::abs(movement[axis]));
        if (body.hasChangedTerrainThisFrame && std::abs(target - position[axis]) > trusted) return;

        position[axis] = target;
        body.SetPosition(position);
        body.currentTerrainPixel[axis] = contact.paramI;
    }

    void ApplyEffectOf(Direction side) {
        body.ApplyColorEffect(body.collisionInfo.GetCollisionDirection(side).collisionWithTerrain);
    }

    JX_PhysicsMovable& body;
    const JX_PhysicsManager& tuning = *JX_PhysicsManager::Instance;
    const Vec2 size{body.GetWidth(), body.GetHeight()};
    const float startX;
    const int startColumn;
    const Vec2 movement;
    Wall left{Direction::Left};
    Wall right{Direction::Right};
};

void JX_PhysicsMovable::CheckCollisionsWithTerrain() {
    TerrainTest(*this).Run();
    timeSliding = IsSliding() ? timeSliding + engine::DeltaTime() : 0;
}

bool JX_PhysicsMovable::NeedsCheckingBecauseOfBrown() const {
    return (currentTerrain && currentTerrain->HasPaintedBrownLastFrame()) || IsOnAir() || IsStickedNotFloor() ||
           WasStickedNotFloor();
}
