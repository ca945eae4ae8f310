#pragma once

#include "engine/engine.h"

class JX_Manager;

/// The templates from which a loader makes the managers.
struct ManagerTemplates {
    static void Describe(engine::Schema<ManagerTemplates>& schema);

    engine::Template textManager;
    engine::Template audioManager;
    engine::Template inputManager;
    engine::Template socialNetworkManager;
    engine::Template gameCamera;
    engine::Template screenManager;
    engine::Template hudManager;
    engine::Template menuManager;
    engine::Template brushManager;
    engine::Template physicsManager;
    engine::Template profileManager;
    engine::Template gameWorldManager;
    engine::Template profiler;
};

/// Makes a manager that lasts for the rest of the run.
Ref<JX_Manager> CreateManager(const engine::Template& manager);

/// Lets the managers, all initialised by now, begin their per-frame work.
void StartManagers();
