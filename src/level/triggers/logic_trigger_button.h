#pragma once

#include "engine/graphics/assets.h"
#include "framework/logic/logic_trigger.h"

namespace engine {
class MeshRenderer;
}

/// A floor button, which is down for as long as anything stands on it.
class JX_LogicTriggerButton : public JX_LogicTrigger {
public:
    static void Describe(engine::Schema<JX_LogicTriggerButton>& schema);

    void OnActivated() override;
    void OnDisactivated() override;

private:
    Ref<engine::MeshRenderer> thisMFilter;
    engine::MeshPtr mfilterActivated;
    engine::MeshPtr mfilterDisactivated;
};
