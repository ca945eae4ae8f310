#pragma once

#include "engine/engine.h"

/// Suggests an aimless drift around a point, slower the farther it strays. Its owner does the moving.
class JX_RandomMove : public engine::Component {
public:
    static void Describe(engine::Schema<JX_RandomMove>& schema);

    void OnUpdate() override;

    /// Starts drifting around the present position.
    void Activate();
    void Pause() { paused = true; }
    void Unpause() { paused = false; }
    /// For this frame.
    Vec2 GetMoveDirection() const { return currentMoveDirection; }

private:
    bool NeedsNewDir(Vec2 position) const;
    void TakeNewDir();

    int maxHeightDifference = 0;   // how far aside a target may lie, and how far it may stray either way
    int maxLateralDifference = 0;  // how far above or below a target may lie
    int Spd = 0;

    Vec2 initPos{};
    Vec2 antPos{};  // at the last update
    Vec2 targetPos{};
    Vec2 vecDir{};
    Vec2 currentMoveDirection{};
    bool activated = false;
    bool paused = false;
};
