#pragma once

#include "framework/logic/logic_zezo_trigger.h"
#include "framework/world/zezo_type.h"
#include "terrain/physics/move_direction.h"

class JX_TextDisplay;

/// Has the Zezo play its transformation, then swaps it for its other form, which waits ready from the level's start.
class JX_ReplaceZezoTypeTrigger : public JX_LogicZezoTrigger {
public:
    static void Describe(engine::Schema<JX_ReplaceZezoTypeTrigger>& schema);

    void Initialize() override;
    void OnActivated() override;
    void OnUpdateActivated() override;

private:
    /// False while the transformation has not ended.
    bool TryToReplace();

    ZezoType zezoType = ZezoType::Zezo;
    MoveDirection lookingDirection = MoveDirection::Right;
    Ref<JX_TextDisplay> textToActivateWhenDone;
};
