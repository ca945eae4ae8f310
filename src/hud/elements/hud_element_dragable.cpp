/*
 * Carries a world object with the finger while the element is pressed, and lets the element follow
 * the object the rest of the time. DoOnClickEvents moves the element, and ApplyHudElementEffects
 * passes its position on to the object.
 */
#include "hud/elements/hud_element_dragable.h"

#include "hud/hud_manager.h"

void JX_HudElementDragable::Reset() {
    JX_HudElementFollowGameObject::Reset();
    wasActivatedLastFrame = grabbed = false;
}

void JX_HudElementDragable::DoOnClickEvents(Vec2 point) {
    // Measured only when the press begins, so that the element does not jump to centre itself
    // under the finger.
    if (isActivated && !wasActivated) grip = JX_HudManager::Instance->WorldToHud(Owner().Position()) - point;
    CenterOn(point + grip);
    // The drag goes on even when the finger has outrun the element.
    isActivated = true;
}

void JX_HudElementDragable::FollowGameObject() {
    // Following the object during a drag would pull the element back from the finger.
    if (!isElementActivated()) JX_HudElementFollowGameObject::FollowGameObject();
}

void JX_HudElementDragable::ApplyHudElementEffects() {
    const bool held = isElementActivated();
    if (held) {
        if (gameobjectToControl) gameobjectToControl->SetXY(Owner().Position());
        SetPosition();
        if (!wasActivatedLastFrame) OnGrabGameObject();
    } else if (std::exchange(grabbed, false)) {
        OnReleaseGameObject();
    }
    FollowGameObject();
    wasActivatedLastFrame = held || isElementPressUp();
}

void JX_HudElementDragable::OnReleaseGameObject() {
    if (!gameobjectToControl) return;
    // Places the element first, so that the object is dropped at the latest position.
    SetPosition();
    gameobjectToControl->SetXY(Owner().Position());
}
