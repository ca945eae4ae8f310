/*
 * Turns touches, the tilt of the device and the Escape key into presses on HUD elements and moves
 * of the Zezo. UpdateInput is the path for a frame: it fills the finger slots, handles tilt and
 * key, drops reservations that no longer hold, offers the presses, lets the HUD apply them and
 * then empties the frame's state. A reservation ties a finger to the element it pressed and
 * outlives the frame. The mouse position is kept apart from this, in pixels and in world units.
 * The HUD, menu and game world managers must exist before the first update.
 */
#include "hud/input/input_manager.h"

#include <string_view>
#include <utility>

#include "engine/io/input.h"
#include "framework/camera/configuration_manager.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "hud/elements/hud_element.h"
#include "hud/hud_manager.h"
#include "hud/palette/hud_palette.h"
#include "level/zezo/logic_zezo.h"
#include "menus/menu_manager.h"
#include "minigames/mini_game_controller.h"
#include "terrain/paint/brush_manager.h"

namespace {

constexpr int kBackKeyFinger = 0;
constexpr float kMinMouseSpeed = 0.1f;
// On a view 12 units wide the cursor gets 5.964 units from the middle, just short of the edge at
// 6.
constexpr float kCursorReach = 0.497f;  // of the view's size, from its middle

/// The elements that the player loses during cut-scenes, tutorials, death and pause.
constexpr std::string_view kGameControls[] = {
    "HudPause", "HudJump",  "HudSlider", "HudTerrainPainter",    "HudPalette",           "HudBlack", "HudBlue",
    "HudGreen", "HudBrown", "HudRed",    "HudPaletteFastAccess", "HudPaletteResetLevel", "HudYellow"};

/// Empty where the key does nothing.
std::string_view BackKeyElement(GameState state) {
    switch (state) {
        case GameState::Playing: return "HudPause";
        case GameState::PauseMainMenu: return "HudPauseResumeGame";
        case GameState::SettingsMenu: return "SettingsBackToMainMenu";
        case GameState::SelectLevelMenuWorld01: return "SelectLevelBackToMainMenu1";
        case GameState::SelectLevelMenuWorld02: return "SelectLevelBackToMainMenu2";
        case GameState::SelectLevelMenuWorld03: return "SelectLevelBackToMainMenu3";
        case GameState::SelectLevelMenuWorld04: return "SelectLevelBackToMainMenu4";
        case GameState::SelectLevelMenuWorld05: return "SelectLevelBackToMainMenu5";
        case GameState::SelectProfileMenu: return "SelectProfileBackToMainMenu";
        case GameState::ExtrasMenu: return "ExtrasBackToMainMenu";
        case GameState::ArtGallery:
            // While ImageHigh is on the HUD, the key presses it and not the button that leads back
            // to the main menu.
            return JX_HudManager::Instance->HasHudElement("ImageHigh") ? "ImageHigh" : "ExtrasBackToMainMenu";
        case GameState::PauseSettingsMenu: return "PauseSettingsBackToPauseMainMenu";
        case GameState::QualityOptions: return "QualitySettingsBackToSettings";
        case GameState::PauseQualityOptions: return "PauseQualityOptionsBackToPauseSettings";
        case GameState::Achievements: return "AchievementsBackToMainMenu";
        case GameState::SelectLanguagePause: return "LanguageSelectorBackToPauseSettings";
        default: return {};
    }
}

MoveDirection TiltDirection(float tilt, float deadZone) {
    // With a dead zone of 0.1, a tilt of 0.05 stops, -0.3 goes left and 0.3 goes right. A reading
    // of 1 or more either way stops too.
    if (std::abs(tilt) <= deadZone || std::abs(tilt) >= 1) return MoveDirection::Stop;
    return tilt < 0 ? MoveDirection::Left : MoveDirection::Right;
}

}  // namespace

void JX_InputManager::Describe(engine::Schema<JX_InputManager>& schema) {
    schema.Extends<JX_Manager>()
        .Field("maxTouches", &JX_InputManager::maxTouches)
        .Field("maxFingerMovementDistancePerFrame", &JX_InputManager::maxFingerMovementDistancePerFrame)
        .Field("zezoMoveSensibility", &JX_InputManager::zezoMoveSensibility)
        .Field("zezoJumpAccelerationSensibility", &JX_InputManager::zezoJumpAccelerationSensibility)
        .Field("cancelBounceAccelerationSensibility", &JX_InputManager::cancelBounceAccelerationSensibility)
        .Field("minDisplacementForScrollWithAccelerometer", &JX_InputManager::minDisplacementForScrollWithAccelerometer)
        .Field("scrollWithAccelerometerMoveFactorX", &JX_InputManager::scrollWithAccelerometerMoveFactorX)
        .Field("scrollWithAccelerometerMoveFactorY", &JX_InputManager::scrollWithAccelerometerMoveFactorY)
        .Field("scrollWithAccelerometerZFactor", &JX_InputManager::scrollWithAccelerometerZFactor)
        .Field("cursorZ", &JX_InputManager::cursorZ)
        .On(msg::Reset, &JX_InputManager::Reset);
}

void JX_InputManager::Initialize() {
    JX_Manager::Initialize();
    // The finger's id is the index into these slots, so maxTouches limits the ids that are
    // accepted as well as the number of touches.
    fingers.assign(maxTouches, {});
    gameControls.clear();
    for (const std::string_view name : kGameControls) {
        // Names without an object are left out, but an entry may still be empty, which is why
        // SetControl tests each one.
        if (const auto object = engine::Find(name)) gameControls.push_back(object->GetComponent<JX_HudElement>());
    }
}

void JX_InputManager::InitializeLevel() {
    if (JX_MiniGameController::Instance) JX_MiniGameController::Instance->Initialize();
}

void JX_InputManager::Reset() {
    inputEnabled = true;
    EnableControl();
    SetInputToInitialState(/*resetMouse=*/true);
}

void JX_InputManager::SetControl(bool can) {
    for (const auto element : gameControls) {
        if (element) element->SetCanControl(can);
    }
    if (JX_HudPalette::Instance) JX_HudPalette::Instance->SetEnableAutoFoldPalette(can);
    // The elements are told every time, but the input is cleared only when the value changes.
    // Repeating the same value leaves held fingers and their reservations alone.
    if (std::exchange(canControl, can) != can) SetInputToInitialState(/*resetMouse=*/false);
}

void JX_InputManager::SetInputToInitialState(bool resetMouse) {
    // The mouse is moved only on request, so a mere change of control leaves the cursor where it
    // is.
    if (resetMouse) ResetMousePosition();
    ResetInputVars();
    for (Finger& finger : fingers) finger.Release();
    lastAccelerometerInput = engine::GetInput().Acceleration();
}

void JX_InputManager::Finger::Release() {
    // The element is told before the reference is dropped. A second call finds no reservation and
    // does nothing.
    if (reservedFor) reservedFor->Release();
    reservedFor = nullptr;
}

void JX_InputManager::UpdateInput() {
    if (!canStartUpdating) return;
    const JX_MenuManager& menus = *JX_MenuManager::Instance;
    if (inputEnabled && !menus.IsLoadingScreenActive()) {
        ReadTouches();
        ProcessAccelerometerInput();
        ProcessSoftKeys();
        // Has to come before the presses are offered; otherwise a finger that jumped away would
        // press its old element once more.
        UpdateReservedFingerIds();
        if (menus.GetGameState() == GameState::Minigame && JX_MiniGameController::Instance) {
            JX_MiniGameController::Instance->ProcessKeyboardInput();
        }
        CallInputFunctions();
        // Activations are settled for the whole HUD before any effect is applied.
        JX_HudManager::Instance->UpdateActivations();
        JX_HudManager::Instance->ApplyHudElementEffects();
    }
    // Runs even while input is off or a screen is loading. The acceleration baseline thus follows
    // the device, and the first jolt after input returns is not measured against an old reading.
    ResetInputVars();
}

void JX_InputManager::ReadTouches() {
    const auto touches = engine::GetInput().Touches();
    // The count is capped because first() must not be asked for more touches than there are.
    for (const engine::Touch& touch : touches.first(std::min(touches.size(), fingers.size()))) {
        // Only slots with a touch are written. The others are already empty, since ResetInputVars
        // cleared them at the end of the last update.
        if (IsSlot(touch.fingerId)) fingers[touch.fingerId].touch = {.hasTouch = true, .position = touch.position};
    }
}

bool JX_InputManager::HasTouch(int fingerId) const {
    return IsSlot(fingerId) && fingers[fingerId].touch.hasTouch;
}

void JX_InputManager::ProcessAccelerometerInput() {
    lastAccelerometerInput = engine::GetInput().Acceleration();
    const HudMode mode = JX_HudManager::Instance->GetHudMode();
    const bool steersByTilt = mode == HudMode::Accelerometer || mode == HudMode::AccelerometerWithJump;
    const Ref<JX_LogicZezo> zezo = JX_GameWorldManager::Instance->GetZezo();
    if (!steersByTilt || !canControl || !zezo || !JX_MenuManager::Instance->IsPlayingGameState()) return;

    const bool isHeldUpright = lastAccelerometerInput.y < 0;
    // Stop is sent explicitly when the device is not upright, so the Zezo does not carry on in its
    // last direction.
    zezo->Move(isHeldUpright ? TiltDirection(lastAccelerometerInput.x, zezoMoveSensibility) : MoveDirection::Stop);
    // AccelerometerWithJump steers in the same way but gets no jump from a jolt.
    if (isHeldUpright && mode == HudMode::Accelerometer) JumpOnJolt(*zezo);
}

void JX_InputManager::JumpOnJolt(JX_LogicZezo& zezo) {
    // The baseline was taken at the last ResetInputVars, so this is normally the change over one
    // frame: from -0.2 to 0.5 is a jolt of 0.7.
    const float jolt = std::abs(lastAccelerometerInput.z - lastInsideControlLimitsAcceleration.z);
    if (jolt > zezoJumpAccelerationSensibility) zezo.Jump();
    // A jolt cannot be held like a button, so it goes on cancelling the bounce until the Zezo has landed.
    if (jolt > cancelBounceAccelerationSensibility) acelerometarHasCancelledJump = true;
    if (acelerometarHasCancelledJump) zezo.CancelBounce();
    // Tested after the cancelling, so a jolt cancels at least once even if the Zezo can reset the
    // flag in the same frame.
    if (zezo.AcelerometerCanResetCancelJump()) acelerometarHasCancelledJump = false;
}

void JX_InputManager::ProcessSoftKeys() {
    if (!engine::GetInput().WentUp(engine::Key::Escape)) return;
    const std::string_view name = BackKeyElement(JX_MenuManager::Instance->GetGameState());
    // An empty name, or one that is not on the HUD, finds no element and the key is ignored. The
    // press goes straight to the element, so neither priority nor a blocked HUD affects it.
    if (const auto element = JX_HudManager::Instance->GetHudElement(name)) element->DoClick(kBackKeyFinger);
}

void JX_InputManager::UpdateReservedFingerIds() {
    for (Finger& finger : fingers) {
        const float moved =
            finger.lastTouch.hasTouch ? glm::distance(finger.touch.position, finger.lastTouch.position) : 0;
        // With a limit of 50 pixels, a finger that goes from (100, 100) to (200, 100) in one frame
        // loses its reservation and is offered to the HUD afresh, as a new touch would be. A
        // finger with no previous touch counts as unmoved.
        if (!finger.touch.hasTouch || moved > maxFingerMovementDistancePerFrame) finger.Release();
    }
}

void JX_InputManager::CallInputFunctions() {
    JX_HudManager& hud = *JX_HudManager::Instance;
    for (int id = 0; IsSlot(id); ++id) {
        Finger& finger = fingers[id];
        if (!finger.touch.hasTouch) continue;
        if (finger.reservedFor) {
            // A reserved finger goes to its own element and is not offered to others, wherever it
            // slides. The element expects HUD coordinates, while the manager's DoClick below
            // converts the pixels itself.
            finger.reservedFor->DoClick(hud.ScreenToHud(finger.touch.position), id);
        } else if (const auto winner = hud.DoClick(finger.touch.position, id);
                   winner && winner->locksFingerWhenTouched) {
            // Elements that do not lock leave the finger free, so it is offered again on the next
            // frame and can slide from one element to another.
            finger.reservedFor = winner;
        }
    }
}

void JX_InputManager::ResetInputVars() {
    JX_HudManager::Instance->PrepareForNextRead();
    // Keeps this frame's touch for the distance check and empties the slot for the next reading. A
    // second call in a row empties lastTouch as well, so the next touch counts as unmoved.
    for (Finger& finger : fingers) finger.lastTouch = std::exchange(finger.touch, {});
    lastInsideControlLimitsAcceleration = engine::GetInput().Acceleration();
}

void JX_InputManager::ResetMousePosition() {
    const auto* configuration = JX_ConfigurationManager::GetInstance();
    // Half the screen size is its middle: (600, 400) on 1200 by 800 pixels.
    SetMousePosition(Vec3(configuration->GetScreenWidth(), configuration->GetScreenHeight(), 0) / 2.0f);
    JX_BrushManager::Instance->UpdateMouse();
}

void JX_InputManager::SetMousePosition(Vec3 pixel) {
    const auto* configuration = JX_ConfigurationManager::GetInstance();
    const Vec3 screenSize(configuration->GetScreenWidth(), configuration->GetScreenHeight(), 0);
    // With the cursor hidden the pixel position may leave the screen, but the world position below
    // is still kept within reach.
    screenMousePosition = JX_GameWorldManager::Instance->hideCursor ? pixel : glm::clamp(pixel, Vec3(0), screenSize);

    const JX_HudManager& hud = *JX_HudManager::Instance;
    const Vec2 reach = configuration->GetGamePlusBordersSize() * kCursorReach;
    const Vec2 point = hud.HudToWorld(hud.ScreenToHud(screenMousePosition));
    // Saved before the new value is written, so the two positions differ by the latest movement.
    lastWorldMousePosition = worldMousePosition;
    worldMousePosition = Vec3(glm::clamp(point, hud.Center() - reach, hud.Center() + reach), cursorZ);
}

void JX_InputManager::SetMouseSpeed(float value) {
    mouseSpeed = engine::Clamp(value, kMinMouseSpeed, 1.0f);
}
