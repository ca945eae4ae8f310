#pragma once

#include "hud/elements/hud_element.h"

/// A hit area, as large as its object's scale, that stays over something in the world.
class JX_HudElementFollowGameObject : public JX_HudElement {
public:
    static void Describe(engine::Schema<JX_HudElementFollowGameObject>& schema);

    void Reset() override;
    void SetScale() override {}
    void ApplyHudElementEffects() override { FollowGameObject(); }

    virtual void FollowGameObject();

    Ref<Object> gameobjectToControl;

protected:
    /// Centres the hit area on a point of the HUD; the object follows at its next placement.
    void CenterOn(Vec2 point);
};
