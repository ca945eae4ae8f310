#pragma once

/// What the removal of paint from an area undoes: the cells that act (physics), the quads that show (graphics), or
/// both. Unless the name says otherwise, restored cells are then repainted from the quads that survive.
enum class RemovePaintingsMode {
    PhysicsNotRepaint,
    Physics,
    Graphics,
    GraphicsAndPhysics,
    GraphicsAndPhysicsNotRepaint,  // removes the quads only
};

constexpr bool Repaints(RemovePaintingsMode mode) {
    return mode == RemovePaintingsMode::Physics || mode == RemovePaintingsMode::GraphicsAndPhysics;
}

constexpr bool RestoresCells(RemovePaintingsMode mode) {
    return mode == RemovePaintingsMode::PhysicsNotRepaint || Repaints(mode);
}

constexpr bool RemovesQuads(RemovePaintingsMode mode) {
    return mode != RemovePaintingsMode::PhysicsNotRepaint && mode != RemovePaintingsMode::Physics;
}
