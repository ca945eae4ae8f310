/*
 * Stores each object's local position, rotation and scale, and derives the world pose by going up
 * through the parents. World setters convert into the parent's space and then use the local ones.
 * A change marks the whole subtree through MarkMoved, and WorldMatrix rebuilds a marked matrix
 * only when it is next asked for.
 */
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

void Object::SetLocalPosition(Vec3 position) {
    localPosition = position;
    MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Object::SetX(float x) {
    SetXY({x, Position().y});
}

void Object::SetY(float y) {
    SetXY({Position().x, y});
}

void Object::SetZ(float z) {
    SetPosition({Vec2(Position()), z});
}

void Object::SetXY(Vec2 position) {
    SetPosition({position, Position().z});
}

void Object::SetLocalRotation(Quat rotation) {
    // Setting the same rotation again also keeps the stored Euler angles, which a new quaternion
    // makes invalid.
    if (rotation == localRotation) return;
    localRotation = glm::normalize(rotation);
    hasEulerAngles = false;
    MarkMoved();
}

Quat Object::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Object::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's turn off
    // again.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 Object::LocalEulerAngles() const {
    return hasEulerAngles ? localEulerAngles : engine::EulerAngles(localRotation);
}

void Object::SetLocalEulerAngles(Vec3 degrees) {
    localEulerAngles = {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
    hasEulerAngles = true;
    localRotation = Euler(localEulerAngles);
    MarkMoved();
}

Vec3 Object::EulerAngles() const {
    // Under an unturned parent the stored angles are given back directly, without a detour through
    // the quaternion.
    return parent && parent->Rotation() != Quat() ? engine::EulerAngles(Rotation()) : LocalEulerAngles();
}

void Object::SetEulerAngles(Vec3 degrees) {
    if (parent && parent->Rotation() != Quat()) {
        SetRotation(Euler(degrees));
    } else {
        SetLocalEulerAngles(degrees);
    }
}

void Object::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkMoved();
}

Vec3 Object::WorldScale() const {
    // Multiplies axis by axis and leaves rotations out: (2, 1, 1) under (3, 1, 1) gives (6, 1, 1).
    return parent ? parent->WorldScale() * localScale : localScale;
}

const Mat4& Object::WorldMatrix() const {
    if (moved) {
        glm::mat3 axes = glm::mat3_cast(localRotation);
        for (int axis = 0; axis < 3; ++axis) {
            // A half turn leaves a rounding error where zero is meant, which would tilt a wide quad in depth.
            constexpr float kNoise = 1e-6f;
            axes[axis] = glm::mix(axes[axis], Vec3(), glm::lessThan(glm::abs(axes[axis]), Vec3(kNoise)));
            // Scaling the columns makes the scale act before the rotation, along the object's own
            // axes.
            axes[axis] *= localScale[axis];
        }
        Mat4 local(axes);
        local[3] = Vec4(localPosition, 1);
        // Asking the parent refreshes it first, so no object becomes clean below a moved ancestor.
        // MarkMoved relies on that.
        worldMatrix = parent ? parent->WorldMatrix() * local : local;
        moved = false;
    }
    return worldMatrix;
}

Vec3 Object::TransformPoint(Vec3 localPoint) const {
    return WorldMatrix() * Vec4(localPoint, 1);
}

// Undoes position, rotation and scale in that order, from the root down and without the cached
// matrices. For an unturned root at x 1 with scale 2, world x 7 gives (7 - 1) / 2 = 3. An axis
// with scale 0 gives 0 instead of a division by zero.
Vec3 Object::InverseTransformPoint(Vec3 worldPoint) const {
    Vec3 point = (parent ? parent->InverseTransformPoint(worldPoint) : worldPoint) - localPosition;
    if (localRotation != Quat()) point = glm::conjugate(localRotation) * point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] == 0 ? 0 : point[axis] / localScale[axis];
    return point;
}

void Object::MarkMoved() {
    // A clean object never has a moved ancestor, so below a moved one there is nothing left to mark.
    if (moved) return;
    moved = true;
    for (const auto& child : children) child->MarkMoved();
}

}  // namespace engine
