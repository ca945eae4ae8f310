#pragma once

#include "hud/elements/hud_element_dragable.h"

/// The handle by which a finger carries a food. Nothing can touch the food, or eat it, while it is held.
class JX_HudElementDragableMinigame : public JX_HudElementDragable {
public:
    bool DoClick(Vec2 point, int clickId) override;

private:
    void OnGrabGameObject() override;
    void OnReleaseGameObject() override;
    void SetHeld(bool held, std::string_view sound);
};
