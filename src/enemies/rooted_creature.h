#pragma once

#include "framework/logic/logic.h"

class JX_ColorChecker;
class JX_GraphicsSpriteWithMultipleAtlas;
class JX_Physics;

/// A creature that never leaves its spot, and so can be burnt by painting that spot red. Its child "FireChecker"
/// watches for the paint.
class RootedCreature : public JX_Logic {
public:
    static void Describe(engine::Schema<RootedCreature>& schema);

    void Initialize() override;
    void Reset() override;
    /// A falling box does no harm.
    void KillIt(Dying wayToDie) override;
    void ActivateDieState() { isDead = true; }

protected:
    explicit RootedCreature(float depth) : zPosition(depth) {}

    /// Whether there is red paint at its root, in which case the body burns for this frame.
    bool CatchFire(JX_Physics& body) const;
    /// As above, with the body's own flames.
    bool CatchFireAndShowFlames(JX_Physics& body) const;
    LogicState WhenClipEnds(LogicState next) const;

    Ref<JX_GraphicsSpriteWithMultipleAtlas> sprite;
    Ref<JX_ColorChecker> fireChecker;
    bool isDead = false;

private:
    void Burning(float ratio);

    float zPosition;
};
