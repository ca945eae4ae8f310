/*
 * Swaps the Zezo for another form over several updates. Initialize creates that form and registers
 * it disabled, OnActivated starts the present Zezo's transformation, and OnUpdateActivated keeps
 * trying the swap until the transformation is done.
 */
#include "level/scripts/replace_zezo_type_trigger.h"

#include "framework/world/game_world_manager.h"
#include "level/zezo/logic_zezo.h"
#include "scenery/signs/text_display.h"
#include "terrain/physics/physics_character.h"

void JX_ReplaceZezoTypeTrigger::Describe(engine::Schema<JX_ReplaceZezoTypeTrigger>& schema) {
    using Self = JX_ReplaceZezoTypeTrigger;
    schema.Extends<JX_LogicZezoTrigger>()
        .Field("zezoType", &Self::zezoType)
        .Field("lookingDirection", &Self::lookingDirection)
        .Field("textToActivateWhenDone", &Self::textToActivateWhenDone);
}

void JX_ReplaceZezoTypeTrigger::Initialize() {
    JX_LogicZezoTrigger::Initialize();
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    const Ref<Object> spare = world.CreateGameObject(engine::Template::Load(engine::NameOf(zezoType)));
    world.SetZezoEnabled(false, spare->GetComponent<JX_LogicZezo>());
    world.SetReusedZezo(spare, zezoType);
}

void JX_ReplaceZezoTypeTrigger::OnActivated() {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    // Already in this form, the Zezo is neither turned nor transformed, yet OnUpdateActivated
    // still brings up the text.
    if (world.GetZezoType() == zezoType) return;
    if (lookingDirection != MoveDirection::Stop) world.GetZezo()->ForceDirection(lookingDirection);
    // Succeeds here only if the Zezo is already in TransformDone; otherwise the transformation
    // starts and later updates make the swap.
    if (!TryToReplace()) world.GetZezo()->DoTransform();
}

void JX_ReplaceZezoTypeTrigger::OnUpdateActivated() {
    if (JX_GameWorldManager::Instance->GetZezoType() != zezoType && !TryToReplace()) return;
    if (textToActivateWhenDone) textToActivateWhenDone->ActivateTextEnabler();
}

bool JX_ReplaceZezoTypeTrigger::TryToReplace() {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    if (world.GetZezo()->GetCurrentState() != LogicState::TransformDone) return false;
    // Reports the old body's exit by hand, while GetZezo still gives the old form; SetZezoType
    // must come after it.
    PhysicsTriggerExit(world.GetZezo()->GetZezoPhysics());
    world.SetZezoType(zezoType);
    return true;
}
