#pragma once

#include <utility>

#include "engine/engine.h"
#include "framework/quad.h"
#include "hud/hud_alignment.h"
#include "hud/hud_mode.h"

class JX_Screen;

/// Anything on the HUD. It keeps itself in its corner of the view and holds one frame's press state, on which
/// ApplyHudElementEffects acts. In data its object's position and scale are fractions of the HUD's size.
class JX_HudElement : public engine::Component {
public:
    static void Describe(engine::Schema<JX_HudElement>& schema);

    virtual void Initialize();
    virtual void OnInitializeLevel() {}
    virtual void SetHudMode(HudMode /*mode*/) {}
    virtual void OnAddedToHudManager() {}
    virtual void OnRemovedFromHudManager() {}
    /// Runs when the element is added to the HUD and at every level reset.
    virtual void Reset();
    /// The element's reaction to this frame's presses.
    virtual void ApplyHudElementEffects() {}
    void OnLateUpdate() override;

    virtual void Enable() { my_enabled = true; }
    virtual void Disable() { my_enabled = false; }
    virtual void Show() { hidden = false; }
    virtual void Hide() { hidden = true; }
    virtual void ForceHide() { Hide(); }
    virtual void SetCanControl(bool can) { canControl = can; }
    void SetUntouchableTemporarily(bool untouchable) { untouchableTemp = untouchable; }
    /// Switches the object's renderer, if it has one, and nothing else.
    void SetDrawn(bool drawn);

    bool IsDrawn() const;
    bool IsEnabled() const { return my_enabled; }
    bool IsHidden() const { return hidden; }
    bool IsInitialized() const { return isInitialized; }
    bool CanControl() const { return canControl; }
    bool IsOfferedPresses() const { return canControl && isTouchable && !untouchableTemp; }

    // Placement.

    virtual void SetScale();
    /// Turns the element to face the camera, which mirrors its own x axis.
    virtual void SetRotation();
    virtual void SetPosition();
    virtual void SetClickQuad();
    virtual void RecalculateTransforms() { CalculateTransforms(initialScale, initialPosition); }
    void CalculateTransforms(Vec3 scale, Vec3 position);
    void RecalculateHudQuad();
    /// Takes the object's present scale and position as if data had given them.
    void RecalculateInitialTransform();
    Vec3 AddAttachToScreenOffset(Vec3 position) const;
    Vec3 GetInitialPosition() const { return initialPosition; }
    Vec3 GetInitialScale() const { return initialScale; }

    // Presses. Points are in HUD coordinates.

    virtual bool DoClick(Vec2 point, int clickId);
    /// A press without a place, as by a key. Its release in the next frame makes it a tap.
    bool DoClick(int clickId);
    bool CheckIfItWouldClick(Vec2 point, int clickId) const;
    void Lock(int clickId);
    void Release() { locked = false; }
    void UpdateActivations();
    void PrepareForNextRead();

    bool isElementActivated() const { return my_enabled && isActivated; }
    bool isElementPressDown() const { return my_enabled && isPressDown; }
    bool isElementPressUp() const { return my_enabled && isPressUp; }
    /// A completed tap. A finger that only slid off the element does not count.
    bool isElementPressUpAndFingerReleased() const;

    // For menus that are worked by keys.

    virtual void OnFocus() {}
    virtual void OnUnfocus() {}
    virtual void DoLeftIntroAction() {}
    virtual void DoRightIntroAction() {}
    virtual void OnActivateNavigation() {}
    virtual void OnDeactivateNavigation() {}
    virtual void ForceSelectedClickMesh(bool /*force*/) {}

    /// Makes this element a likeness of another.
    virtual void Sync(Ref<JX_HudElement> source);
    /// Brings this element's mirror up to date, if it has one.
    void DoSync();

    JX_Quad quad;                // the hit area, in HUD coordinates
    Vec2 relativeClickPosition;  // of the last press; 0 to 1 inside the hit area
    HudAlignment alignment = HudAlignment::TopLeft;
    float positionOffsetX = 0;  // from the aligned edge
    float positionOffsetY = 0;
    float zOrder = 0;  // lower is nearer
    int priority = 0;  // higher is offered presses first
    bool isTouchable = true;
    bool locksFingerWhenTouched = true;
    bool isAddedToHudManager = false;
    bool isCopy = false;
    Ref<JX_HudElement> hudElementSyncedFrom;

protected:
    /// The width and height by which the element is aligned and hit.
    virtual Vec2 Size() const { return Owner().LocalScale(); }
    /// Runs for a press on the element, and for one beside it that continues a press of the last frame.
    virtual void DoOnClickEvents(Vec2 /*point*/) {}

    /// The world position of the element, aligned within an area of that size around the camera.
    Vec3 AlignedPosition(Vec2 area) const;
    /// A hit area of that size around a world position, widened by the click offsets.
    JX_Quad ClickQuadAround(Vec2 center, Vec2 size) const;
    /// Moves the element to a position given, as in data, in fractions of the HUD.
    void PlaceAt(Vec2 fraction);
    /// Adds a turn about the view axis to the element's rotation.
    void Spin(float radians) { Owner().Rotate({0, 0, radians * engine::kRadiansToDegrees}); }

    Vec3 initialScale;
    Vec3 initialPosition;
    Vec3 relativeScale;
    Vec3 relativeElementPosition;  // from the aligned place, in HUD units
    float zRotation = 0;           // degrees
    bool forceBasicGameSize = true;
    Ref<JX_Screen> screenToAttach;

    // Left and right each widen the opposite side, as seen from behind the turned element.
    float clickQuadOffsetLeft = 0;
    float clickQuadOffsetRight = 0;
    float clickQuadOffsetTop = 0;
    float clickQuadOffsetBottom = 0;

    bool my_enabled = false;
    bool canControl = false;
    bool hidden = false;
    bool isActivated = false;
    bool wasActivated = false;
    bool isPressDown = false;
    bool isPressUp = false;
    bool locked = false;
    int lockedTouchId = 0;
    int lastTouchId = 0;

private:
    bool Accepts(int clickId) const;
    bool Refuses(int clickId);
    Vec2 ReferenceSize() const;
    void TakeHudLayer();

    bool canProcessMultipleTouches = false;
    bool AllowPressEnter = true;
    Ref<JX_HudElement> syncedHudElement;

    bool untouchableTemp = false;
    bool isInitialized = false;
};
