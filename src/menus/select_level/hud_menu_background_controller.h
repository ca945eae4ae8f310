#pragma once

#include <array>
#include <vector>

#include "hud/elements/hud_element.h"
#include "menus/game_state.h"
#include "menus/select_level/background_move_direction.h"
#include "menus/select_level/swipe.h"

class JX_HudWorldSelector;
class JX_MenuBackground;

/// One world's page of the level selection: its scenery, its row of dots, and the drag that leads to its neighbours.
/// All worlds lie in one room. The camera glides out to one side while the scenery fades, and comes back from the
/// other.
class JX_HudMenuBackgroundController : public JX_HudElement {
public:
    static void Describe(engine::Schema<JX_HudMenuBackgroundController>& schema);

    void Reset() override;
    void OnAddedToHudManager() override;
    void OnRemovedFromHudManager() override;
    void Show() override;
    void Hide() override;
    /// The whole HUD, so that a drag may begin anywhere.
    void SetClickQuad() override;
    void ApplyHudElementEffects() override;
    void OnUpdate() override;

    /// Sends the camera on its way, with `force` at once. One that is leaving for a neighbour cannot be sent to
    /// another.
    void Move(BackgroundMoveDirection direction, bool force);

protected:
    virtual void UpdateBackgroundStuff();

private:
    /// A neighbouring world.
    struct Side {
        BackgroundMoveDirection direction;
        float sign;
        Ref<JX_HudMenuBackgroundController> controller;
        GameState gameState;
        int levelNeeded;

        bool IsOpen() const;
        Ref<JX_MenuBackground> Scenery() const { return controller ? controller->menuBackgroundToControl : nullptr; }
    };

    Side SideOf(BackgroundMoveDirection direction) const;
    std::array<Side, 2> Sides() const;
    float CameraOffset() const;
    void MoveCamera(float offset, bool force, float time) const;
    void MoveToCenter(bool force, float time);
    float CalculateTransitionTimeToReturnToCenter() const;
    float GetDeviceFactor() const;

    void FollowFinger();
    void LetGo();
    void ChangeWorld();

    void ShowScenery() const;
    void FadeScenery() const;
    void AddSelectors() const;
    void RemoveSelectors() const;
    void SetElementsTouchable(bool touchable) const;

    int world = 0;
    Ref<JX_MenuBackground> menuBackgroundToControl;
    Ref<JX_HudMenuBackgroundController> hudMenuBackgroundControllerToShowLeft, hudMenuBackgroundControllerToShowRight;
    GameState gameStateToMoveLeft = GameState::NotInitialized;
    GameState gameStateToMoveRight = GameState::NotInitialized;
    int levelToMoveLeft = -1;  // the profile's level that opens the way; below 1 there is none
    int levelToMoveRight = -1;
    std::vector<Ref<JX_HudElement>> elementsToNotTouchWhileMoving;

    // The dots, in fractions of the HUD.
    std::vector<Ref<JX_HudWorldSelector>> selectors;
    float selectorsXCenter = 0;
    float selectorsY = 0;
    float selectorSeparation = 0.05f;

    // The camera, in units from its place of rest.
    Ref<JX_Screen> screenForCenter;
    bool forceCenterPositionAtStart = true;
    bool centerCameraAtReset = true;
    float maxCameraMovementWhileActive = 240;
    float minCameraMovementToChangeWorld = 200;
    float maxCameraMovementWhileTransition = 480;
    float cameraDistanceToUnlockElements = 100;
    float maxCameraMovementToNotFadeOut = 200;
    float defaultTransitionTime = 0.3f;           // seconds
    float maxTransitionTimeToReturnToCenter = 3;  // seconds

    // A flick, in widths of the HUD.
    float minRelativeDisplacementToReachMaxMovement = 0.15f;
    float displacementSpeedToActivate = 2;  // a second
    float maxDisplacementDistanceToReset = 0.05f;
    float iPhoneFactor = 1;
    float iPadFactor = 0.33f;

    float initialCameraPosition = 0;
    BackgroundMoveDirection backgroundMoveDirection = BackgroundMoveDirection::ToCenter;
    bool hasArrivedToCenterOnce = false;
    bool isDragging = false;
    Swipe swipe;
};
