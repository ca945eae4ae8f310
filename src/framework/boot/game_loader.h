#pragma once

#include "engine/engine.h"
#include "framework/boot/manager_templates.h"

/// Starts the game: creates and initialises the managers, a step a frame so that the window stays responsive, and
/// then loads the starting level behind the curtain.
class JX_GameLoader : public engine::Component {
public:
    static void Describe(engine::Schema<JX_GameLoader>& schema);

    void OnStart() override;

private:
    engine::Routine Boot();

    ManagerTemplates managers;
    engine::Template addsManager;
};
