/*
 * Moves an object along a ballistic arc worked out from elapsed time, not step by step.
 * InitializePhy has to come first; UpdatePhy then advances the time and switches once from the
 * throw to a drop from rest.
 */
#include "minigames/shyphonith/phy_box_shyphonith.h"

namespace {

constexpr float kRisingHaste = 2;  // added to the time factor
constexpr float kNearTheTop = 10;  // units
constexpr float kMaxSpin = 5;      // degrees a second

}  // namespace

void JX_PhyBoxShyphonith::InitializePhy(Vec3 position, float speed, float degrees, float gravity, float timeFactor) {
    const float angle = degrees * engine::kDegreesToRadians;
    mInitialPosition = position;
    mInitialVelocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
    mGravity = gravity;
    mTimeFactor = timeFactor;
    // The top comes when the upward speed is used up, so gravity must not be zero. PositionAt
    // reads the fields set above: at 100 up and gravity 50 it takes 2 seconds and rises 100.
    mPositionMaxHeight = PositionAt(mInitialVelocity.y / gravity);
    mElapsedTime = 0;
    mCaidaLibre = false;
    mVelocityRotation = engine::RandomRange(-kMaxSpin, kMaxSpin);
    Owner().SetPosition(position);
    Owner().SetEulerAngles({0, 180, engine::RandomRange(0, 360)});
}

void JX_PhyBoxShyphonith::UpdatePhy() {
    mElapsedTime += engine::DeltaTime() * (mCaidaLibre ? mTimeFactor : mTimeFactor + kRisingHaste);
    if (!mCaidaLibre && Owner().Position().y >= mPositionMaxHeight.y - kNearTheTop) {
        mCaidaLibre = true;
        mInitialPosition = Owner().Position();
        mInitialVelocity = {};
        // From zero, the formula starts the drop exactly where the object is.
        mElapsedTime = 0;
    }
    Owner().SetPosition(PositionAt(mElapsedTime));
    Owner().SetRotation(engine::Euler(0, 0, mVelocityRotation * engine::DeltaTime()) * Owner().Rotation());
}

Vec3 JX_PhyBoxShyphonith::PositionAt(float time) const {
    return mInitialPosition + Vec3(mInitialVelocity * time - Vec2(0, mGravity / 2 * time * time), 0);
}
