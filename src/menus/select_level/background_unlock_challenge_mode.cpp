/*
 * Scales the layer to the game size plus a margin that follows a sine of the game time.
 */
#include "menus/select_level/background_unlock_challenge_mode.h"

#include "framework/camera/configuration_manager.h"

void JX_BackgroundUnlockChallengeMode::Describe(engine::Schema<JX_BackgroundUnlockChallengeMode>& schema) {
    schema.Extends<JX_MenuBackground>().Field("scalingSize", &JX_BackgroundUnlockChallengeMode::scalingSize);
}

void JX_BackgroundUnlockChallengeMode::OnLateUpdate() {
    JX_MenuBackground::OnLateUpdate();
    if (!IsInitialized()) return;
    // The factor runs from 1 to 3, so a scalingSize of 15 adds between 15 and 45.
    const float swell = scalingSize * (2 - std::sin(engine::GameTime()));
    Owner().SetLocalScale(Vec3(JX_ConfigurationManager::GetInstance()->GetGameSize() + swell, Owner().LocalScale().z));
}
