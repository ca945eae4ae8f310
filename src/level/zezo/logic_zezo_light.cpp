/*
 * Keeps a screen-filling darkness focused on the Zezo or the middle of the screen, and brings it
 * in or lifts it on request. Initialize settles which darkness element is used, and the other
 * methods rely on it. Reset only arms a flag; the next UpdateState moves the focus and then brings
 * the darkness in without a transition.
 */
#include "level/zezo/logic_zezo_light.h"

#include "engine/graphics/camera.h"
#include "framework/camera/configuration_manager.h"
#include "framework/camera/game_camera.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "hud/focus/hud_focus_point_darkness.h"
#include "hud/hud_manager.h"

namespace {

constexpr float kDarknessDepth = 0.3f;

}  // namespace

void JX_LogicZezoLight::Describe(engine::Schema<JX_LogicZezoLight>& schema) {
    schema.Extends<JX_Logic>()
        .Field("transitionSpeed", &JX_LogicZezoLight::transitionSpeed)
        .Field("darknessSize", &JX_LogicZezoLight::darknessSize)
        .Field("darknessSizeHidden", &JX_LogicZezoLight::darknessSizeHidden)
        .Field("moveWithZezo", &JX_LogicZezoLight::moveWithZezo)
        .Field("doTorchEffect", &JX_LogicZezoLight::doTorchEffect)
        .On(msg::EndLevel, &JX_LogicZezoLight::EndLevel);
}

// A darkness found among the children is registered with the HUD manager here and taken out again
// in EndLevel. The shared instance used otherwise is only hidden there, not removed.
void JX_LogicZezoLight::Initialize() {
    JX_Logic::Initialize();
    darkness = GetComponentInChildren<JX_HudFocusPointDarkness>();
    hasToRemoveAfterEndLevel = static_cast<bool>(darkness);
    if (darkness) {
        JX_HudManager::Instance->AddHudElement(darkness->Name());
    } else {
        darkness = JX_HudFocusPointDarkness::Instance;
    }
}

void JX_LogicZezoLight::Reset() {
    JX_Logic::Reset();
    firstFrame = true;
}

LogicState JX_LogicZezoLight::UpdateState() {
    darkness->UpdateFocusPosition(FocusPosition());
    if (std::exchange(firstFrame, false)) SetHidden(false, true);
    return currentState;
}

void JX_LogicZezoLight::EndLevel() {
    darkness->ForceHide();
    if (hasToRemoveAfterEndLevel) JX_HudManager::Instance->RemoveHudElement(darkness->Name());
}

void JX_LogicZezoLight::SetHidden(bool hide, bool force) {
    // A repeated request ends here, so calling this every frame does not restart the transition.
    if (darkness->IsHidden() == hide) return;
    // When forced, both sizes are equal and nothing is left to animate: with the defaults, forcing
    // the darkness in gives 1500 and 1500. An unforced call gives 1500 and 10000 in either
    // direction.
    const float narrow = force && hide ? darknessSizeHidden : darknessSize;
    const float wide = force && !hide ? darknessSize : darknessSizeHidden;
    darkness->SetFocusPoint(DarknessType::FullDarkness, FocusPosition(), kDarknessDepth, HudAlignment::BottomLeft,
                            transitionSpeed, true, {narrow, narrow, 1}, {wide, wide, 1}, 1, doTorchEffect);
    if (hide) {
        darkness->Hide();
    } else {
        darkness->Show();
    }
}

Vec2 JX_LogicZezoLight::FocusPosition() const {
    if (!moveWithZezo) return {0.5f, 0.5f};
    const JX_ConfigurationManager& screen = *JX_ConfigurationManager::GetInstance();
    const Vec2 pixel =
        JX_GameCamera::Instance->GetCamera()->WorldToScreen(JX_GameWorldManager::Instance->GetZezoPosition());
    // Turns pixels into a fraction of the screen: with a border of 100 and a width of 1000, an x
    // of 600 becomes 0.5.
    return (pixel - Vec2(screen.GetBlackBorderX(), screen.GetBlackBorderY())) /
           Vec2(screen.GetScreenWidth(), screen.GetScreenHeight());
}
