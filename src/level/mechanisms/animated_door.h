#pragma once

#include "framework/logic/logic.h"

namespace engine {
class Animation;
class CollisionShape;
}  // namespace engine

/// A gate that plays its keyframes forwards on the message "HeyActivated", and backwards on "HeyDisactivated".
class JX_AnimatedDoor : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_AnimatedDoor>& schema);

    void OnCreate() override;
    void OnUpdate() override;

private:
    void HeyActivated();
    void HeyDisactivated();

    Ref<engine::Animation> animation;
    Ref<engine::CollisionShape> shape;
    bool Activated = false;
};
