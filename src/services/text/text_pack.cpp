/*
 * Keeps a pack's texts in one list, searched from the front by id or read by position, and ties
 * spoken recordings to them. Adding looks the id up first, so ids stay unique. Loading voices asks
 * the text manager for the selected language, so its instance must exist by then.
 */
#include "services/text/text_pack.h"

#include "framework/world/game_world_manager.h"
#include "services/audio/audio_component.h"
#include "services/audio/sound_object.h"
#include "services/text/text_manager.h"

JX_Text& JX_TextPack::Add(std::string_view textId) {
    if (const auto existing = GetText(textId)) return *existing;
    return *texts.emplace_back(std::make_shared<JX_Text>(std::string(textId)));
}

std::shared_ptr<JX_Text> JX_TextPack::GetText(std::string_view textId) const {
    const auto found = std::ranges::find(texts, textId, &JX_Text::id);
    return found == texts.end() ? nullptr : *found;
}

std::shared_ptr<JX_Text> JX_TextPack::GetText(int textIndex) const {
    return textIndex >= 0 && textIndex < GetNumberOfTextsInPack() ? texts[textIndex] : nullptr;
}

void JX_TextPack::LoadVoices() {
    if (JX_TextManager::Instance->GetSelectedLanguage() == Language::Internet) return;
    for (const auto& text : texts) {
        if (!text->GetVoice()) LoadVoice(*text);
    }
}

// Prefix "A_", pack "Cave" and text "3" give the name "A_Cave-3". A text without a recording stays
// without a voice and does not stop the others.
void JX_TextPack::LoadVoice(JX_Text& text) const {
    const std::string_view prefix = JX_TextManager::Instance->GetSelectedLanguageVoicesPrefix();
    const Ref<JX_AudioComponent> voice = CreateVoiceObject(fmt::format("{}{}-{}", prefix, textPackID, text.id));
    if (!voice) return;
    JX_GameWorldManager::Instance->AddGameWorldManagerStuff(voice->Owner());
    text.SetVoice(voice);
}

void JX_TextPack::UnloadVoices() {
    for (const auto& text : texts) text->UnloadVoice();
}
