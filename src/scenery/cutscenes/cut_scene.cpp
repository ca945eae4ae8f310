/*
 * Takes the controls from the player while a scripted scene runs, and gives them back in
 * EndCutScene. A scene can begin from the trigger, from a reset while the Zezo is disabled, or
 * from an update outside play and pause; these paths meet in StartCutScene, which acts once until
 * Reset arms it again.
 */
#include "scenery/cutscenes/cut_scene.h"

#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "hud/input/input_manager.h"
#include "level/zezo/logic_zezo.h"
#include "level/zezo/logic_zezo_aura.h"
#include "menus/menu_manager.h"

void JX_CutScene::Describe(engine::Schema<JX_CutScene>& schema) {
    schema.Extends<JX_Logic>().On(msg::PhysicsTriggerEnter, &JX_CutScene::PhysicsTriggerEnter);
}

void JX_CutScene::SaveState() {
    // From a later checkpoint nothing would start it again, and its first state hides the level or the controls.
    if (startCutScene && !JX_GameWorldManager::Instance->IsCurrentCheckPointStartingCheckPoint()) {
        initialState = LogicState::Step10;
    }
}

void JX_CutScene::Reset() {
    holdsControl = false;
    JX_Logic::Reset();
    // A scene that begins past Idle counts as already started, so later calls to StartCutScene
    // return early and leave the controls alone.
    startCutScene = initialState != LogicState::Idle;
    if (!JX_GameWorldManager::Instance->IsZezoEnabled()) StartCutScene();
}

void JX_CutScene::Unpause() {
    JX_Logic::Unpause();
    // A pause in mid-scene must not hand the controls back, so they are switched off again while
    // the scene holds them.
    if (holdsControl) JX_InputManager::Instance->DisableControl();
}

void JX_CutScene::UpdateLogic() {
    JX_Logic::UpdateLogic();
    const GameState state = JX_MenuManager::Instance->GetGameState();
    if (state != GameState::Playing && !JX_MenuManager::IsPauseGameState(state)) StartCutScene();
}

void JX_CutScene::ChangeState(LogicState state) {
    EnterStep(state);
}

void JX_CutScene::EnterStep(LogicState state) {
    // One skip ends one step at most: without this, the request would cut the next step short as
    // well.
    skip = false;
    SteppedLogic::ChangeState(state);
}

void JX_CutScene::StartCutScene() {
    // Sets the flag and tests its old value together, so the repeated calls from UpdateLogic do
    // nothing after the first.
    if (std::exchange(startCutScene, true)) return;
    holdsControl = true;
    JX_InputManager::Instance->DisableControl();
}

void JX_CutScene::EndCutScene() {
    holdsControl = false;
    JX_InputManager::Instance->EnableControl();
}

void JX_CutScene::DismissZezo() {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    if (!world.GetZezo()) return;
    world.SetZezoEnabled(false);
    world.GetZezo()->GetAura()->SetColor(TerrainColor::Black);
}

void JX_CutScene::PhysicsTriggerEnter(Ref<JX_Physics> body) {
    if (JX_GameWorldManager::Instance->IsZezo(body)) StartCutScene();
}
