/*
 * Looks up a text's translation at each call, so a change of language shows at the next GetText,
 * and removes its voice by destroying the object that owns it.
 */
#include "services/text/text.h"

#include "framework/world/game_world_manager.h"
#include "services/audio/audio_component.h"
#include "services/text/text_manager.h"

const std::string& JX_Text::GetText() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kUntranslated = "Text error";
    const auto found = translation.find(JX_TextManager::Instance->GetSelectedLanguage());
    return found == translation.end() ? kUntranslated : found->second;
}

void JX_Text::UnloadVoice() {
    if (voice) JX_GameWorldManager::Instance->DestroyGameObject(voice->Owner(), true);
}
