/*
 * Places an element on the HUD and turns clicks into press edges. Initialize stores the fractions
 * from data, CalculateTransforms converts them to HUD units, and OnLateUpdate places the element
 * again in every frame it spends on the HUD. For presses, DoClick sets isActivated,
 * UpdateActivations compares it with wasActivated, and PrepareForNextRead shifts it into
 * wasActivated and clears it. Those three have to run in that order, since clearing before
 * comparing would lose the press.
 */
#include "hud/elements/hud_element.h"

#include "engine/graphics/renderer.h"
#include "framework/camera/screen.h"
#include "framework/messages.h"
#include "hud/elements/hud_label.h"
#include "hud/hud_manager.h"
#include "hud/input/input_manager.h"

void JX_HudElement::Describe(engine::Schema<JX_HudElement>& schema) {
    schema.Field("alignment", &JX_HudElement::alignment)
        .Field("positionOffsetX", &JX_HudElement::positionOffsetX)
        .Field("positionOffsetY", &JX_HudElement::positionOffsetY)
        .Field("zOrder", &JX_HudElement::zOrder)
        .Field("zRotation", &JX_HudElement::zRotation)
        .Field("forceBasicGameSize", &JX_HudElement::forceBasicGameSize)
        .Field("screenToAttach", &JX_HudElement::screenToAttach)
        .Field("clickQuadOffsetLeft", &JX_HudElement::clickQuadOffsetLeft)
        .Field("clickQuadOffsetRight", &JX_HudElement::clickQuadOffsetRight)
        .Field("clickQuadOffsetTop", &JX_HudElement::clickQuadOffsetTop)
        .Field("clickQuadOffsetBottom", &JX_HudElement::clickQuadOffsetBottom)
        .Field("priority", &JX_HudElement::priority)
        .Field("isTouchable", &JX_HudElement::isTouchable)
        .Field("locksFingerWhenTouched", &JX_HudElement::locksFingerWhenTouched)
        .Field("canProcessMultipleTouches", &JX_HudElement::canProcessMultipleTouches)
        .Field("AllowPressEnter", &JX_HudElement::AllowPressEnter)
        .Field("isCopy", &JX_HudElement::isCopy)
        .Field("syncedHudElement", &JX_HudElement::syncedHudElement)
        .Field("hudElementSyncedFrom", &JX_HudElement::hudElementSyncedFrom)
        .On(msg::Initialize, &JX_HudElement::Initialize)
        .On(msg::Reset, &JX_HudElement::Reset);
}

void JX_HudElement::Initialize() {
    // Placing the element overwrites the fractions that data gave, so they can be read only once.
    if (!isInitialized) {
        initialScale = Owner().LocalScale();
        initialPosition = Owner().Position();
    }
    TakeHudLayer();
    CalculateTransforms(initialScale, initialPosition);
    untouchableTemp = false;
    isInitialized = true;
    canControl = JX_InputManager::Instance->CanControl();
}

// An element on one of the three named layers stays there, but its label goes to the Hud layer
// either way.
void JX_HudElement::TakeHudLayer() {
    const engine::Layer hudLayer("Hud");
    const std::string_view layer = Owner().GetLayer().Name();
    if (layer != "OnlyTV" && layer != "HudTV" && layer != "HudGamepad") Owner().SetLayer(hudLayer);
    if (const auto label = Owner().FindChild(hud::kLabelName)) label->SetLayer(hudLayer);
}

void JX_HudElement::Reset() {
    // Off the HUD nothing changes. On it, a press in progress is dropped without a press up,
    // because wasActivated is cleared too.
    if (!isAddedToHudManager) return;
    isActivated = wasActivated = isPressDown = isPressUp = locked = untouchableTemp = false;
    lastTouchId = -1;
    relativeClickPosition = {};
    canControl = true;
    Enable();
    Show();
}

void JX_HudElement::OnLateUpdate() {
    if (!isAddedToHudManager) return;
    SetPosition();
    SetRotation();
    // An attached element moves with its screen, so its hit area has to be computed again each
    // frame.
    if (screenToAttach) SetClickQuad();
    DoSync();
}

void JX_HudElement::SetDrawn(bool drawn) {
    if (const auto renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(drawn);
}

bool JX_HudElement::IsDrawn() const {
    const auto renderer = GetComponent<engine::Renderer>();
    return renderer && renderer->IsEnabled();
}

// Scale and relative position use this size while SetPosition aligns within hudSize, so a forced
// element keeps its dimensions when only hudSize changes.
Vec2 JX_HudElement::ReferenceSize() const {
    return forceBasicGameSize ? JX_HudManager::Instance->basicHudSize : JX_HudManager::Instance->hudSize;
}

void JX_HudElement::CalculateTransforms(Vec3 scale, Vec3 position) {
    // Positions in data count from the aligned corner towards the middle. Where Outward is (1, 1),
    // a position of (0.1, 0.2) with a reference size of 800 by 600 becomes (-80, -120). A centred
    // element has no outward side, so its signs are kept.
    const Vec2 inward = alignment == HudAlignment::Center ? Vec2(1) : -Outward(alignment);
    relativeScale = scale;
    relativeElementPosition = Vec3(Vec2(position) * inward * ReferenceSize(), 0);
    RecalculateHudQuad();
}

// SetScale comes before SetPosition, which aligns by Size(), and SetClickQuad comes last because
// it reads both results.
void JX_HudElement::RecalculateHudQuad() {
    SetScale();
    SetRotation();
    SetPosition();
    SetClickQuad();
}

// Placement leaves HUD units in the object, so the caller has to write fractions into its scale
// and position before calling this.
void JX_HudElement::RecalculateInitialTransform() {
    initialScale = Owner().LocalScale();
    PlaceAt(Owner().Position());
}

void JX_HudElement::PlaceAt(Vec2 fraction) {
    initialPosition = Vec3(fraction, 0);
    CalculateTransforms(initialScale, initialPosition);
}

void JX_HudElement::SetScale() {
    Owner().SetLocalScale(Vec3(Vec2(relativeScale) * ReferenceSize(), 1));
}

void JX_HudElement::SetRotation() {
    Owner().SetRotation(engine::Euler(0, 180, zRotation));
}

void JX_HudElement::SetPosition() {
    Owner().SetPosition(AddAttachToScreenOffset(AlignedPosition(JX_HudManager::Instance->hudSize)));
}

Vec3 JX_HudElement::AlignedPosition(Vec2 area) const {
    const JX_HudManager& hud = *JX_HudManager::Instance;
    // Half the free space, less the offset, brings the element's edge to that distance from the
    // area's edge. An area 800 wide, an element 100 wide and an offset of 20 give 350 - 20 = 330
    // from the centre, so the outer edge lies at 380 of 400.
    const Vec2 toCorner = (area - Size()) / 2.0f - Vec2(positionOffsetX, positionOffsetY);
    return Vec3(hud.Center() + Outward(alignment) * toCorner, hud.hudZposition + zOrder) + relativeElementPosition;
}

Vec3 JX_HudElement::AddAttachToScreenOffset(Vec3 position) const {
    if (!screenToAttach) return position;
    // Shifts by the distance between the attached screen's centre and the HUD's centre, leaving
    // the depth alone.
    return position + Vec3(Vec2(screenToAttach->quad.GetCenterPosition()) - JX_HudManager::Instance->Center(), 0);
}

void JX_HudElement::SetClickQuad() {
    quad = ClickQuadAround(Owner().Position(), Size());
}

JX_Quad JX_HudElement::ClickQuadAround(Vec2 center, Vec2 size) const {
    const JX_HudManager& hud = *JX_HudManager::Instance;
    const Vec2 forward(clickQuadOffsetLeft, clickQuadOffsetTop);
    const Vec2 backward(clickQuadOffsetRight, clickQuadOffsetBottom);
    // Each offset moves one side only, because the centre shifts by half their difference. A width
    // of 100 with left 20 and right 0 becomes 120 with the centre at +10, so it spans -50 to +70.
    const Vec2 widened = size + forward + backward;
    return {Vec3(hud.WorldToHud(center) + (forward - backward) / 2.0f, hud.hudZposition + zOrder), widened.x,
            widened.y};
}

// The finger that locked the element is still accepted, so a held press can continue while other
// fingers are turned away.
bool JX_HudElement::Accepts(int clickId) const {
    return my_enabled && (!locked || clickId == lockedTouchId || canProcessMultipleTouches);
}

// A refusal also forgets the last finger. CheckIfItWouldClick calls Accepts instead, so that
// asking changes nothing.
bool JX_HudElement::Refuses(int clickId) {
    if (Accepts(clickId)) return false;
    lastTouchId = -1;
    return true;
}

bool JX_HudElement::DoClick(Vec2 point, int clickId) {
    if (Refuses(clickId)) return false;
    relativeClickPosition = quad.GetRelativePosition(point);
    const bool inside = quad.IsPointInsideQuad(point);
    if (inside) {
        isActivated = true;
        lastTouchId = clickId;
    }
    // A press from the last frame still gets its event after sliding outside, which lets a
    // draggable element keep itself active. The result reports only whether the point was inside.
    if (inside || wasActivated) DoOnClickEvents(point);
    return inside;
}

bool JX_HudElement::DoClick(int clickId) {
    if (!AllowPressEnter || Refuses(clickId)) return false;
    lastTouchId = clickId;
    // True only for the first activation in a frame, since the exchange returns the earlier flag.
    return !std::exchange(isActivated, true);
}

bool JX_HudElement::CheckIfItWouldClick(Vec2 point, int clickId) const {
    return Accepts(clickId) && quad.IsPointInsideQuad(point);
}

void JX_HudElement::Lock(int clickId) {
    if (!locksFingerWhenTouched) return;
    locked = true;
    lockedTouchId = clickId;
}

// Over four frames that are inactive, active, active and inactive, the second is a press down and
// the fourth a press up.
void JX_HudElement::UpdateActivations() {
    isPressDown = isActivated && !wasActivated;
    isPressUp = wasActivated && !isActivated;
}

void JX_HudElement::PrepareForNextRead() {
    wasActivated = isActivated;
    // Activation has to be reported anew each frame; a frame without a click then reads as a
    // release.
    isActivated = isPressDown = isPressUp = false;
}

bool JX_HudElement::isElementPressUpAndFingerReleased() const {
    // lastTouchId outlives the activation flags, so the finger can still be looked up in the frame
    // of the press up.
    return isElementPressUp() && !JX_InputManager::Instance->HasTouch(lastTouchId);
}

void JX_HudElement::Sync(Ref<JX_HudElement> source) {
    isActivated = source->isActivated;
    lastTouchId = source->lastTouchId;
    relativeClickPosition = source->relativeClickPosition;
    // The edges come from this element's own wasActivated, which is not copied from the source.
    UpdateActivations();
}

void JX_HudElement::DoSync() {
    if (syncedHudElement) syncedHudElement->Sync(this);
}
