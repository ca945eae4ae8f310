/*
 * Ties an element's life on the HUD to the sprite component beside it, which it enables and
 * disables with the element. Initialize fetches the sprite, and the size and the other calls rely
 * on it.
 */
#pragma once

#include "hud/elements/hud_element.h"
#include "hud/hud_manager.h"

/// An element that shows the animated sprite on its object, unturned and at its own size.
template <class Sprite>
class HudSpriteElement : public JX_HudElement {
public:
    void Initialize() override {
        sprite = GetComponent<Sprite>();
        // The sprite is made ready before the base class initializes, because Size() reads its
        // width and height.
        sprite->Initialize();
        SetDrawn(false);
        JX_HudElement::Initialize();
    }

    void OnAddedToHudManager() override { sprite->Enable(); }
    void OnRemovedFromHudManager() override { sprite->Disable(); }

    void Show() override {
        sprite->Enable();
        JX_HudElement::Show();
    }

    void Hide() override {
        // Hiding is allowed before Initialize has fetched the sprite; showing is not.
        if (sprite) sprite->Disable();
        JX_HudElement::Hide();
    }

    void SetScale() override { Owner().SetLocalScale(Vec3(1)); }
    void SetRotation() override { Owner().SetRotation({}); }
    void SetPosition() override { Owner().SetPosition(AlignedPosition(JX_HudManager::Instance->hudSize)); }

protected:
    Vec2 Size() const override { return {sprite->GetWidth(), sprite->GetHeight()}; }

    Ref<Sprite> sprite;
};
