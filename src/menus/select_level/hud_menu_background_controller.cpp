/*
 * Turns a horizontal drag, or a call to Move, into camera travel away from a place of rest, and
 * the end of that travel into a new game state. FollowFinger shifts the camera while the finger is
 * down, and LetGo chooses between a neighbour and the centre. Move records the direction, and
 * ApplyHudElementEffects calls ChangeWorld once the camera has stopped. The fading is derived from
 * the camera's offset, however it arose. The flag hasArrivedToCenterOnce gates both drags and the
 * listed elements. Reset must run first, since it fixes the place of rest.
 */
#include "menus/select_level/hud_menu_background_controller.h"

#include "framework/camera/game_camera.h"
#include "framework/camera/screen.h"
#include "hud/hud_manager.h"
#include "hud/settings/hud_world_selector.h"
#include "menus/menu_manager.h"
#include "scenery/menu/menu_background.h"
#include "services/profiles/profile_manager.h"

using enum BackgroundMoveDirection;

namespace {

int ProfileLevel() {
    return JX_ProfileManager::Instance->GetSelectedProfileLevel();
}

// Restores full opacity along with hiding, so that scenery faded by one page does not start faded
// on the next. A side without a controller has null scenery, which is skipped.
void PutAway(Ref<JX_MenuBackground> scenery) {
    if (!scenery) return;
    scenery->SetInvisible();
    scenery->SetAllAlphaPerc(1);
}

}  // namespace

void JX_HudMenuBackgroundController::Describe(engine::Schema<JX_HudMenuBackgroundController>& schema) {
    using Self = JX_HudMenuBackgroundController;
    schema.Extends<JX_HudElement>()
        .Field("world", &Self::world)
        .Field("menuBackgroundToControl", &Self::menuBackgroundToControl)
        .Field("hudMenuBackgroundControllerToShowLeft", &Self::hudMenuBackgroundControllerToShowLeft)
        .Field("hudMenuBackgroundControllerToShowRight", &Self::hudMenuBackgroundControllerToShowRight)
        .Field("gameStateToMoveLeft", &Self::gameStateToMoveLeft)
        .Field("gameStateToMoveRight", &Self::gameStateToMoveRight)
        .Field("levelToMoveLeft", &Self::levelToMoveLeft)
        .Field("levelToMoveRight", &Self::levelToMoveRight)
        .Field("elementsToNotTouchWhileMoving", &Self::elementsToNotTouchWhileMoving)
        .Field("selectors", &Self::selectors)
        .Field("selectorsXCenter", &Self::selectorsXCenter)
        .Field("selectorsY", &Self::selectorsY)
        .Field("selectorSeparation", &Self::selectorSeparation)
        .Field("screenForCenter", &Self::screenForCenter)
        .Field("forceCenterPositionAtStart", &Self::forceCenterPositionAtStart)
        .Field("centerCameraAtReset", &Self::centerCameraAtReset)
        .Field("maxCameraMovementWhileActive", &Self::maxCameraMovementWhileActive)
        .Field("minCameraMovementToChangeWorld", &Self::minCameraMovementToChangeWorld)
        .Field("maxCameraMovementWhileTransition", &Self::maxCameraMovementWhileTransition)
        .Field("cameraDistanceToUnlockElements", &Self::cameraDistanceToUnlockElements)
        .Field("maxCameraMovementToNotFadeOut", &Self::maxCameraMovementToNotFadeOut)
        .Field("defaultTransitionTime", &Self::defaultTransitionTime)
        .Field("maxTransitionTimeToReturnToCenter", &Self::maxTransitionTimeToReturnToCenter)
        .Field("minRelativeDisplacementToReachMaxMovement", &Self::minRelativeDisplacementToReachMaxMovement)
        .Field("displacementSpeedToActivate", &Self::displacementSpeedToActivate)
        .Field("maxDisplacementDistanceToReset", &Self::maxDisplacementDistanceToReset)
        .Field("iPhoneFactor", &Self::iPhoneFactor)
        .Field("iPadFactor", &Self::iPadFactor);
}

void JX_HudMenuBackgroundController::Reset() {
    if (!isAddedToHudManager) return;
    JX_HudElement::Reset();
    hasArrivedToCenterOnce = isDragging = false;
    // Offsets are measured from here, so this comes before MoveToCenter and FadeScenery. Without a
    // screen, the camera's present x becomes the place of rest.
    initialCameraPosition =
        screenForCenter ? screenForCenter->quad.GetCenterPosition().x : JX_GameCamera::Instance->GetPosition().x;
    MoveToCenter(forceCenterPositionAtStart, defaultTransitionTime);

    if (menuBackgroundToControl) {
        menuBackgroundToControl->SetLastBackgroundsZ(JX_MenuManager::Instance->currentBackgroundsZ);
        menuBackgroundToControl->SetAllAlphaPerc(1);
    }
    for (const Side& side : Sides()) {
        if (side.Scenery()) side.Scenery()->SetLastBackgroundsZ(JX_MenuManager::Instance->appearingBackgroundsZ);
        PutAway(side.Scenery());
    }
    FadeScenery();
}

void JX_HudMenuBackgroundController::OnAddedToHudManager() {
    // The number of dots depends on the profile's level, so the old row is cleared before a new
    // one is laid out.
    RemoveSelectors();
    AddSelectors();
}

void JX_HudMenuBackgroundController::OnRemovedFromHudManager() {
    RemoveSelectors();
    PutAway(menuBackgroundToControl);
    for (const Side& side : Sides()) PutAway(side.Scenery());
    // OnUpdate does nothing once the page is removed, so elements still locked by a drag or a
    // glide are released here.
    SetElementsTouchable(true);
}

void JX_HudMenuBackgroundController::Show() {
    ShowScenery();
    JX_HudElement::Show();
}

void JX_HudMenuBackgroundController::Hide() {
    if (menuBackgroundToControl) menuBackgroundToControl->SetInvisible();
    JX_HudElement::Hide();
}

void JX_HudMenuBackgroundController::SetClickQuad() {
    quad = ClickQuadAround(JX_HudManager::Instance->Center(), JX_HudManager::Instance->hudSize);
}

void JX_HudMenuBackgroundController::OnUpdate() {
    if (isAddedToHudManager) UpdateBackgroundStuff();
}

void JX_HudMenuBackgroundController::UpdateBackgroundStuff() {
    FadeScenery();
    // Being near is enough, so the end of the glide need not be awaited. The direction is tested
    // too, because a page that has just begun to leave is still near the centre and would unlock
    // itself again.
    if (backgroundMoveDirection == ToCenter && std::abs(CameraOffset()) < cameraDistanceToUnlockElements) {
        hasArrivedToCenterOnce = true;
    }
    // A dragging finger that crosses a button must not press it.
    SetElementsTouchable(hasArrivedToCenterOnce && !isDragging);
}

void JX_HudMenuBackgroundController::ApplyHudElementEffects() {
    if (hasArrivedToCenterOnce && isElementActivated()) {
        FollowFinger();
    } else if (std::exchange(isDragging, false) && hasArrivedToCenterOnce) {
        LetGo();
    }
    // The direction outlives the glide and stays set until MoveToCenter clears it, so a camera at
    // rest with a direction left means that the side has been reached.
    if (backgroundMoveDirection != ToCenter && !JX_GameCamera::Instance->IsTransitioning()) ChangeWorld();
}

void JX_HudMenuBackgroundController::FollowFinger() {
    if (!std::exchange(isDragging, true)) swipe.Begin(relativeClickPosition.x, engine::GameTime());
    swipe.Follow(relativeClickPosition.x, engine::GameTime(), maxDisplacementDistanceToReset);
    // Leftward drag counts as positive: half a width to the left puts the camera 0.5 * 240 = 120
    // units to the positive side. A camera still gliding home is given a new target instead of a
    // jump.
    MoveCamera(swipe.Drag() * maxCameraMovementWhileActive, /*force=*/!JX_GameCamera::Instance->IsTransitioning(),
               CalculateTransitionTimeToReturnToCenter());
}

void JX_HudMenuBackgroundController::LetGo() {
    const float distance = swipe.FlickDistance(relativeClickPosition.x);
    const float speed = swipe.FlickSpeed(relativeClickPosition.x, engine::GameTime());
    for (const Side& side : Sides()) {
        // With the defaults, a slow drag leaves only beyond 200 / 240, about 0.83 of the width. A
        // flick of 0.3 widths in 0.1 seconds has speed 3 and passes both limits, 0.15 and 2. On an
        // iPad the distance limit shrinks to 0.15 * 0.33, about 0.05, while the speed limit stays.
        const bool isFar = CameraOffset() * side.sign > minCameraMovementToChangeWorld;
        const bool isFlick = distance * side.sign > minRelativeDisplacementToReachMaxMovement * GetDeviceFactor() &&
                             speed * side.sign > displacementSpeedToActivate;
        if ((isFar || isFlick) && side.IsOpen()) return Move(side.direction, /*force=*/false);
    }
    Move(ToCenter, /*force=*/false);
    // Blocks a new drag until the camera is back within cameraDistanceToUnlockElements of the
    // centre.
    hasArrivedToCenterOnce = false;
}

void JX_HudMenuBackgroundController::ChangeWorld() {
    const Side side = SideOf(backgroundMoveDirection);
    // Leaving for the right ends at +480, so the camera jumps to -480 before the state changes; a
    // next page with the same place of rest then starts from its left and can glide in.
    MoveCamera(-side.sign * maxCameraMovementWhileTransition, /*force=*/true, 0);
    JX_MenuManager::Instance->SetGameState(side.gameState);
}

void JX_HudMenuBackgroundController::Move(BackgroundMoveDirection direction, bool force) {
    if (direction == ToCenter) return MoveToCenter(force, CalculateTransitionTimeToReturnToCenter());
    // The profile's level is not tested here; LetGo does that before it calls.
    if (backgroundMoveDirection != ToCenter) return;
    MoveCamera(SideOf(direction).sign * maxCameraMovementWhileTransition, force, defaultTransitionTime);
    backgroundMoveDirection = direction;
    hasArrivedToCenterOnce = false;
}

void JX_HudMenuBackgroundController::MoveToCenter(bool force, float time) {
    // With centerCameraAtReset off the camera stays where it is, here and after a drag alike, and
    // only the direction is cleared.
    if (centerCameraAtReset) MoveCamera(0, force, time);
    backgroundMoveDirection = ToCenter;
}

void JX_HudMenuBackgroundController::MoveCamera(float offset, bool force, float time) const {
    JX_GameCamera& camera = *JX_GameCamera::Instance;
    const Vec2 target(initialCameraPosition + offset, camera.GetPosition().y);
    if (force) return camera.ForceCameraPos(target);
    camera.SetTransitionInfo(time);
    camera.SetCameraTransition(target);
}

float JX_HudMenuBackgroundController::CameraOffset() const {
    return JX_GameCamera::Instance->GetPosition().x - initialCameraPosition;
}

float JX_HudMenuBackgroundController::CalculateTransitionTimeToReturnToCenter() const {
    // Squaring makes both sides equal. At 0 units the time is the full 3 seconds, at 240 it is 3 *
    // (1 - 0.25) = 2.25, and at 480 it is 0.
    const float away = CameraOffset() / maxCameraMovementWhileTransition;
    return maxTransitionTimeToReturnToCenter * (1 - away * away);
}

float JX_HudMenuBackgroundController::GetDeviceFactor() const {
    switch (JX_GameCamera::GetDevice()) {
        case JX_Device::IPad: return iPadFactor;
        case JX_Device::IPhone: return iPhoneFactor;
        default: return 1;
    }
}

JX_HudMenuBackgroundController::Side JX_HudMenuBackgroundController::SideOf(BackgroundMoveDirection direction) const {
    // Anything but ToLeftLevel yields the right side, so the caller has to rule out ToCenter.
    return Sides()[direction == ToLeftLevel ? 0 : 1];
}

std::array<JX_HudMenuBackgroundController::Side, 2> JX_HudMenuBackgroundController::Sides() const {
    return {{{ToLeftLevel, -1, hudMenuBackgroundControllerToShowLeft, gameStateToMoveLeft, levelToMoveLeft},
             {ToRightLevel, 1, hudMenuBackgroundControllerToShowRight, gameStateToMoveRight, levelToMoveRight}}};
}

bool JX_HudMenuBackgroundController::Side::IsOpen() const {
    return levelNeeded >= 1 && ProfileLevel() >= levelNeeded;
}

void JX_HudMenuBackgroundController::ShowScenery() const {
    if (!menuBackgroundToControl) return;
    if (menuBackgroundToControl->IsTVModeBackground()) {
        menuBackgroundToControl->SetInvisible();
    } else {
        menuBackgroundToControl->SetVisible();
    }
}

void JX_HudMenuBackgroundController::FadeScenery() const {
    if (!menuBackgroundToControl) return;
    const float offset = CameraOffset();
    const Side ahead = SideOf(offset < 0 ? ToLeftLevel : ToRightLevel);
    // A closed side counts as no shift, so the scenery stays opaque there however far the camera
    // is dragged. On an open side at 240 units, away is 0.5 and the deepest layers get 1 - 0.25 /
    // 2 = 0.875; the others get 1 - 40 / 280, about 0.86. At 480 these become 0.5 and 0.
    const float shift = ahead.IsOpen() ? std::abs(offset) : 0;

    // The deepest layers end half and half with the neighbour's, which is how the neighbour begins.
    const float away = shift / maxCameraMovementWhileTransition;
    menuBackgroundToControl->SetLastBackgroundsAlphaPerc(1 - away * away / 2);
    const float fadeSpan = maxCameraMovementWhileTransition - maxCameraMovementToNotFadeOut;
    const float faded = fadeSpan > 0 ? std::max(shift - maxCameraMovementToNotFadeOut, 0.0f) / fadeSpan : 0;
    menuBackgroundToControl->SetNonLastBackgroundsAlphaPerc(1 - faded);

    for (const Side& side : Sides()) {
        if (!side.Scenery()) continue;
        if (shift > 0 && side.direction == ahead.direction) {
            side.Scenery()->MakeLastBackgroundsVisible();
        } else {
            side.Scenery()->SetInvisible();
        }
    }
}

void JX_HudMenuBackgroundController::AddSelectors() const {
    // One dot for every hundred levels, up to the number listed: level 350 gives 3 if there are
    // that many, and below 100 there are none.
    const int reached = std::min(static_cast<int>(selectors.size()), ProfileLevel() / 100);
    for (int i = 0; i < reached; ++i) {
        JX_HudWorldSelector& dot = *selectors[i];
        JX_HudManager::Instance->AddHudElement(dot.Name());
        // Centres the row for odd and even counts: three dots get -1, 0 and 1, two get -0.5 and
        // 0.5.
        const float place = static_cast<float>(i) - static_cast<float>(reached - 1) / 2;
        dot.PlaceAt({selectorsXCenter + selectorSeparation * place, selectorsY});
        dot.SetSelected(dot.world == world);
    }
}

void JX_HudMenuBackgroundController::RemoveSelectors() const {
    // Goes through the whole list, since the level may have changed after the row was added.
    for (const auto dot : selectors) JX_HudManager::Instance->RemoveHudElement(dot->Name());
}

void JX_HudMenuBackgroundController::SetElementsTouchable(bool touchable) const {
    for (const auto element : elementsToNotTouchWhileMoving) element->SetUntouchableTemporarily(!touchable);
}
