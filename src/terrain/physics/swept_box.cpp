/*
 * Works out on which side one moving box meets another, from where both were before and after a
 * step. FindContact first tries boxes that overlap now, then boxes resting on one another, then
 * boxes that crossed sideways within the step. For an overlap the vertical sides are tried first,
 * so a box that lands on a corner gets Floor rather than a side.
 */
#include "terrain/physics/swept_box.h"

namespace {

constexpr int kX = 0;
constexpr int kY = 1;

bool OverlapNow(const SweptBox& a, const SweptBox& b, int axis) {
    return a.Max()[axis] >= b.Min()[axis] && a.Min()[axis] <= b.Max()[axis];
}

bool OverlapThroughout(const SweptBox& a, const SweptBox& b, int axis) {
    return OverlapNow(a, b, axis) && a.MaxBefore()[axis] >= b.MinBefore()[axis] &&
           a.MinBefore()[axis] <= b.MaxBefore()[axis];
}

/// Whether a came at b from above, or from the right.
bool CameFromHigh(const SweptBox& a, const SweptBox& b, int axis, float margin) {
    // On y, with b's top at 10 and a margin of 1, a's bottom must have been at 9 or higher, and a
    // must not be rising relative to b.
    return a.Movement()[axis] <= b.Movement()[axis] && a.MinBefore()[axis] + margin >= b.Max()[axis];
}

/// Whether a came at b from below, or from the left.
bool CameFromLow(const SweptBox& a, const SweptBox& b, int axis, float margin) {
    return a.Movement()[axis] >= b.Movement()[axis] && a.MaxBefore()[axis] - margin <= b.Min()[axis];
}

bool StandsOn(const SweptBox& upper, const SweptBox& lower, float margin) {
    // A gap of up to the margin still counts as standing. The speeds let go of an upper box that
    // rises faster than the lower one.
    return upper.MinBefore().y + margin >= lower.MaxBefore().y && lower.Max().y >= upper.Min().y - margin &&
           upper.verticalSpeed <= lower.verticalSpeed;
}

/// Whether two boxes that were side by side have run into each other, or right through.
bool HaveCrossed(const SweptBox& left, const SweptBox& right) {
    // If right's left edge goes from 12 to 8 while left's right edge goes from 10 to 11, they have
    // crossed, however deep.
    return right.MinBefore().x >= left.MaxBefore().x && right.Min().x < left.Max().x;
}

}  // namespace

std::optional<Direction> SweptBox::FindContact(const SweptBox& other, float margin) const {
    if (OverlapNow(*this, other, kX) && OverlapNow(*this, other, kY)) {
        if (CameFromHigh(*this, other, kY, margin)) return Direction::Floor;
        if (CameFromLow(*this, other, kY, margin)) return Direction::Roof;
        if (CameFromHigh(*this, other, kX, margin)) return Direction::Left;
        if (CameFromLow(*this, other, kX, margin)) return Direction::Right;
    }
    if (OverlapThroughout(*this, other, kX)) {
        if (StandsOn(*this, other, margin)) return Direction::Floor;
        // The same test with the roles swapped: the other box stands on this one.
        if (StandsOn(other, *this, margin)) return Direction::Roof;
    }
    if (OverlapThroughout(*this, other, kY)) {
        if (HaveCrossed(other, *this)) return Direction::Left;
        if (HaveCrossed(*this, other)) return Direction::Right;
    }
    return std::nullopt;
}
