#include <utility>

#include "terrain/ground/terrain.h"
#include "terrain/physics/physics_manager.h"
#include "terrain/physics/physics_movable.h"

namespace {

/// Puts a body flush against the given side of another, unless it is wedged there.
void PlaceBeside(JX_Physics& body, const JX_Physics& anchor, Direction side) {
    if (body.IsConnectedToStatic(side)) return;
    const Vec3 edge = side == Direction::Left ? anchor.GetCenterLeftPosition() : anchor.GetCenterRightPosition();
    const float x = edge.x + SignOf(side) * body.GetWidth() / 2;
    const float shift = (x - body.GetPosition().x) * SignOf(side);
    body.Owner().SetX(x);

    // Set back into a body that has already had its turn, it would leave an overlap too deep to count as a contact.
    const JX_PhysicsManager& physics = *JX_PhysicsManager::Instance;
    if (shift <= physics.objectCollisionMargin) return;
    physics.GetEnabledBodies().ForEach([&](JX_Physics& follower) {
        if (!follower.IsCollisionWithObject(Opposite(side), &body) || !follower.displacesOtherObjectsWhenCollision)
            return;
        const float distance = (follower.GetPosition().x - x) * SignOf(side);
        const float overlap = (follower.GetWidth() + body.GetWidth()) / 2 - distance;
        if (distance > 0 && overlap > physics.objectCollisionMargin) PlaceBeside(follower, body, side);
    });
}

void SwapVelocities(JX_Physics& a, JX_Physics& b) {
    const float aSpeed = a.GetVelocity().x;
    a.SetVelocityX(b.GetVelocity().x);
    b.SetVelocityX(aSpeed);
}

bool IsDifferentSign(float a, float b) {
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

bool IsWalking(const JX_Physics& body) {
    return body.IsCharacter() && body.GetAccelerationInput().x != 0;
}

}  // namespace

void JX_PhysicsMovable::ApplyObjectEffect(JX_Collision collision) {
    if (!collision.otherObject) return;
    JX_Physics& other = *collision.otherObject;
    if (!displacesOtherObjectsWhenCollision || !other.displacesOtherObjectsWhenCollision) return;
    switch (collision.direction) {
        case Direction::Floor: return ApplyObjectEffectFloor(other);
        case Direction::Roof: return ApplyObjectEffectRoof(other);
        case Direction::Left:
        case Direction::Right: return ApplyObjectEffectWall(other, collision.direction);
    }
}

void JX_PhysicsMovable::ApplyObjectEffectFloor(JX_Physics& other) {
    // Green flush beside the object may have bounced the body in this same step. The object takes the landing, as it
    // does when its contact comes a step before the green's: left its speed but not its steering, the bounce would
    // carry the body higher than it fell from.
    const bool bouncedBeside = std::exchange(isBouncing, false) && hasBeenGroundedThisFrame && velocity.y > 0;
    if (bouncedBeside) velocity.y = 0;
    const bool landing = velocity.y < 0 || bouncedBeside;
    SetBlackMovementFactors();

    const float y = other.GetTopCenterPosition().y + GetHeight() / 2;
    const Ref<JX_Terrain> piece = !currentTerrain && wasOnTerrainLastFrame ? lastTerrain : currentTerrain;
    if (piece) currentTerrainPixel.y += std::trunc((y - GetPosition().y) * piece->worldToTerrainPixelFactor.y);

    if (landing && other.CanStackObjectsOnTop()) {
        RideOn(other);
    } else if (landing) {
        const float away = other.GetPosition().x < GetPosition().x ? 1.0f : -1.0f;
        SetVelocity(JX_PhysicsManager::Instance->autoPushWhenCantStackForce * Vec3(away, 1, 1));
    }
    Owner().SetY(y);
    SetGrounded(false);
}

void JX_PhysicsMovable::RideOn(const JX_Physics& other) {
    const float carried = other.GetVelocity().x;
    velocity.y = 0;
    if (carried == 0 || IsDifferentSign(velocity.x, carried)) {
        velocity.x += carried;
    } else if (std::abs(carried) > std::abs(velocity.x)) {
        velocity.x = carried;
        currentFrictionFactor = other.GetFrictionFactor();
    }
}

void JX_PhysicsMovable::ApplyObjectEffectRoof(JX_Physics& other) {
    // When this body is supported from below, it is for the upper one to give way.
    if (IsConnectedToStatic(Direction::Floor) || GetPosition().y <= lastPosition.y) return;

    Owner().SetY(other.GetBottomCenterPosition().y - GetHeight() / 2);
    if (velocity.y > 0) {
        if (CanStackObjectsOnTop() && !other.IsConnectedToStatic(Direction::Roof)) other.AddForce({0, velocity.y, 0});
        velocity.y = 0;
    }
    StopBouncing();
}

void JX_PhysicsMovable::ApplyObjectEffectWall(JX_Physics& other, Direction side) {
    TerrainColor wedge = TerrainColor::Black;
    const bool isWedged = other.IsConnectedToStatic(side, wedge);
    if (!isWedged && !IsWalking(*this)) {
        // Of two loose bodies, the first to record the contact resolves it for both.
        if (IsPushable() && !IsWalking(other) && !other.IsCollisionWithObject(Opposite(side), this)) {
            ApplyTwoPushableHoritzontalCollision(other, side);
        }
        return;
    }

    if (wedge == TerrainColor::Green) {
        ApplyGreenEffectWall(side);
    } else {
        if (!isWedged) {
            Push(other, side);
        } else if (velocity.x * SignOf(side) > 0) {
            SetVelocityX(0);
        }
        isPushingSomething = other.isPushable && accelerationInput.x * SignOf(side) > 0;
    }
    PlaceBeside(*this, other, Opposite(side));
}

void JX_PhysicsMovable::Push(JX_Physics& other, Direction side) {
    const float sign = SignOf(side);
    const float otherSpeed = other.GetVelocity().x;
    float speed = velocity.x;
    if (IsDifferentSign(speed, otherSpeed)) {
        other.SetVelocityX(speed);
        SetVelocityX(speed + otherSpeed);
        return;
    }
    if (speed * sign > otherSpeed * sign) speed = sign * std::min(speed * sign, GetChainSpeedLimit(side) * sign);
    other.SetVelocityX(speed);
    SetVelocityX(speed);
}

void JX_PhysicsMovable::ApplyTwoPushableHoritzontalCollision(JX_Physics& other, Direction side) {
    // Speeds count from this body toward the other.
    const float own = velocity.x * SignOf(side);
    const float others = other.GetVelocity().x * SignOf(side);

    // The slower body gives way, unless it cannot go as fast as the one that hit it.
    bool otherGivesWay = false;
    if (others >= 0 && own > others) {
        otherGivesWay = own < other.GetCurrentMaxVelocity().x;
    } else if (own <= 0 && others < own) {
        otherGivesWay = -others >= GetCurrentMaxVelocity().x;
    } else if (IsDifferentSign(own, others)) {
        otherGivesWay = std::abs(own) > std::abs(others);
    } else {
        return;
    }

    SwapVelocities(*this, other);
    if (otherGivesWay) {
        PlaceBeside(other, *this, side);
    } else {
        PlaceBeside(*this, other, Opposite(side));
    }
}
