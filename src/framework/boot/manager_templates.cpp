/*
 * Names the manager templates for the schema, makes a manager from one template and sets the
 * finished managers running. CreateManager is called once per template and returns the manager
 * component of the new object. StartManagers takes no arguments and works through the static
 * Instance references, so these must be set before it is called.
 */
#include "framework/boot/manager_templates.h"

#include "framework/boot/all_managers.h"
#include "framework/camera/configuration_manager.h"

void ManagerTemplates::Describe(engine::Schema<ManagerTemplates>& schema) {
    schema.Required("textManager", &ManagerTemplates::textManager)
        .Required("audioManager", &ManagerTemplates::audioManager)
        .Required("inputManager", &ManagerTemplates::inputManager)
        .Required("socialNetworkManager", &ManagerTemplates::socialNetworkManager)
        .Required("gameCamera", &ManagerTemplates::gameCamera)
        .Required("screenManager", &ManagerTemplates::screenManager)
        .Required("hudManager", &ManagerTemplates::hudManager)
        .Required("menuManager", &ManagerTemplates::menuManager)
        .Required("brushManager", &ManagerTemplates::brushManager)
        .Required("physicsManager", &ManagerTemplates::physicsManager)
        .Required("profileManager", &ManagerTemplates::profileManager)
        .Required("gameWorldManager", &ManagerTemplates::gameWorldManager)
        .Required("profiler", &ManagerTemplates::profiler);
}

Ref<JX_Manager> CreateManager(const engine::Template& manager) {
    const auto object = engine::Instantiate(manager, Vec3(), Quat());
    // Marks the object before handing it out, so that the manager outlives the scene in which it
    // was made.
    object->KeepAcrossScenes();
    return object->GetComponent<JX_Manager>();
}

void StartManagers() {
    // The game camera has no entry here; it takes part only through the resolution update below.
    const Ref<JX_Manager> managers[] = {
        JX_TextManager::Instance,          JX_AudioManager::Instance,     JX_InputManager::Instance,
        JX_SocialNetworkManager::Instance, JX_ScreenManager::Instance,    JX_HudManager::Instance,
        JX_MenuManager::Instance,          JX_BrushManager::Instance,     JX_PhysicsManager::Instance,
        JX_ProfileManager::Instance,       JX_GameWorldManager::Instance, JX_Profiler::Instance};
    for (const auto manager : managers) manager->StartUpdating();
    // This calls straight into the camera, screen, input and HUD managers, so all four must exist.
    JX_ConfigurationManager::GetInstance()->UpdateResolution();
}
