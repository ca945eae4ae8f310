/*
 * Shows the main menu's Zezo in a look chosen from the selected profile, and switches two
 * background objects along with it. UpdateState follows the menu manager's game state, and
 * ChangeState turns Activated into a look and other states into none. The profile is read only
 * when ChangeState runs.
 */
#include "level/zezo/logic_zezo_main_menu.h"

#include "engine/graphics/renderer.h"
#include "framework/graphics/graphics_sprite.h"
#include "framework/messages.h"
#include "menus/menu_manager.h"
#include "services/profiles/profile_manager.h"
#include "services/text/text_manager.h"

namespace {

// An empty or corrupted profile gives no look. Until the baby level is cleared, a started game
// gives the baby and an unstarted one nothing. After that "Idle" is the fallback, and
// "IdleAwesome" needs both a started game and the Internet language.
std::string_view LookOfSelectedProfile() {
    const JX_ProfileManager& profiles = *JX_ProfileManager::Instance;
    if (profiles.SelectedProfileIsEmptyOrCorrupted()) return {};
    const bool started = profiles.EventHappened(GameEvent::StartedGame);
    if (!profiles.EventHappened(GameEvent::ClearedLevelWithBabyZezoTransform)) return started ? "IdleBabyZezo" : "";
    return started && JX_TextManager::Instance->GetSelectedLanguage() == Language::Internet ? "IdleAwesome" : "Idle";
}

}  // namespace

// The child named ZezoSprite must exist and carry a JX_GraphicsSprite; the backgrounds may be
// missing, as ShowLook tests each one.
void JX_LogicZezoMainMenu::Initialize() {
    sprite = Owner().FindChild("ZezoSprite")->GetComponent<JX_GraphicsSprite>();
    sprite->Owner().Send(msg::Initialize);
    magenta1 = engine::Find("BackgroundMagentaDark1");
    magenta2 = engine::Find("BackgroundMagentaDark2");
    JX_Logic::Initialize();
}

void JX_LogicZezoMainMenu::Pause() {
    sprite->Pause();
    JX_Logic::Pause();
}

void JX_LogicZezoMainMenu::Unpause() {
    sprite->Unpause();
    JX_Logic::Unpause();
}

LogicState JX_LogicZezoMainMenu::UpdateState() {
    return JX_MenuManager::Instance->GetGameState() == GameState::MainMenu ? LogicState::Activated : LogicState::Idle;
}

void JX_LogicZezoMainMenu::ChangeState(LogicState state) {
    ShowLook(state == LogicState::Activated ? LookOfSelectedProfile() : "");
    JX_Logic::ChangeState(state);
}

void JX_LogicZezoMainMenu::ShowLook(std::string_view look) {
    for (const Ref<Object> blot : {magenta1, magenta2}) {
        if (blot) blot->GetComponent<engine::Renderer>()->SetEnabled(!look.empty());
    }
    if (look.empty()) {
        Hide();
        return;
    }
    sprite->Enable();
    SetAnimation(look, true);
}

// Leaves the two backgrounds as they are; only ShowLook switches them.
void JX_LogicZezoMainMenu::Hide() {
    sprite->Disable();
}

void JX_LogicZezoMainMenu::SetAnimation(std::string_view animation, bool isLookingRight, bool reverseAnimation) {
    sprite->SetAnimation(animation, isLookingRight, reverseAnimation);
}
