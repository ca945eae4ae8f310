#pragma once

#include "hud/elements/hud_element_follow_game_object.h"

/// Lets a finger pick up something in the world and carry it about.
class JX_HudElementDragable : public JX_HudElementFollowGameObject {
public:
    void Reset() override;
    void ApplyHudElementEffects() override;
    void FollowGameObject() override;

protected:
    virtual void OnGrabGameObject() { grabbed = true; }
    virtual void OnReleaseGameObject();
    void DoOnClickEvents(Vec2 point) override;

    bool grabbed = false;

private:
    Vec2 grip;  // from the finger to the middle of the element
    bool wasActivatedLastFrame = false;
};
