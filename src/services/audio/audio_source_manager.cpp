/*
 * Lends pooled handlers to audio components and finds the clips they play. Assigning resolves the
 * clip, takes the first empty handler or creates one, and links the two. Clearing by type empties
 * handlers for reuse rather than destroying them. Voice paths follow the language selected at the
 * time of the lookup.
 */
#include "services/audio/audio_source_manager.h"

#include "engine/audio/audio_clip.h"
#include "framework/world/game_world_manager.h"
#include "services/audio/audio_component.h"
#include "services/audio/audio_source_handler.h"
#include "services/text/text_manager.h"

namespace {

/// A voice's name is the language's prefix, its folder, "-" and the id of its text.
std::optional<std::string_view> GetVoiceFolder(std::string_view clipName) {
    const std::string_view prefix = JX_TextManager::Instance->GetSelectedLanguageVoicesPrefix();
    if (clipName.starts_with(prefix)) clipName.remove_prefix(prefix.size());
    // The last dash counts, so a folder may contain dashes: with the prefix "EN_", "EN_Old-Man-12"
    // gives "Old-Man". A name without a dash has no folder.
    const std::size_t dash = clipName.rfind('-');
    return dash == std::string_view::npos ? std::nullopt : std::optional(clipName.substr(0, dash));
}

}  // namespace

void JX_AudioSourceManager::Initialize(Ref<Object> handlerParent, int initialNumOfHandlers) {
    // Stored first, because CreateNewHandler attaches each new object to it.
    parent = handlerParent;
    while (std::ssize(mAudioSourceHandlerList) < initialNumOfHandlers) CreateNewHandler();
}

Ref<JX_AudioSourceHandler> JX_AudioSourceManager::CreateNewHandler() {
    const Ref<Object> object =
        JX_GameWorldManager::Instance->CreateGameObject(engine::Template::Load("AudioSourceHandler"));
    object->SetParent(parent);
    return mAudioSourceHandlerList.emplace_back(object->GetComponent<JX_AudioSourceHandler>());
}

void JX_AudioSourceManager::AssignAudioSourceHandler(Ref<JX_AudioComponent> component) {
    if (component->HasHandler()) return;
    // Looked up before a handler is chosen, so a missing clip neither occupies nor creates one.
    auto clip = GetClip(component->clipName, component->audioType);
    if (!clip) return;
    const auto free = std::ranges::find_if(mAudioSourceHandlerList, &JX_AudioSourceHandler::IsEmpty);
    const Ref<JX_AudioSourceHandler> handler = free != mAudioSourceHandlerList.end() ? *free : CreateNewHandler();
    handler->SetAudioComponent(component, std::move(clip));
}

void JX_AudioSourceManager::ClearAllAssignedClipsOfType(AudioType type) {
    for (const Ref<JX_AudioSourceHandler> handler : mAudioSourceHandlerList) {
        if (!handler->IsEmpty() && handler->GetAudioComponent()->audioType == type) handler->ClearAudioComponent();
    }
}

std::shared_ptr<engine::AudioClip> JX_AudioSourceManager::GetClip(std::string_view clipName, AudioType type) {
    if (type == AudioType::Voice) {
        const auto folder = GetVoiceFolder(clipName);
        if (!folder) return nullptr;
        const std::string_view voices = JX_TextManager::Instance->GetSelectedLanguageVoicesFolder();
        // The file keeps its full name, prefix included, and the voices folder must bring its own
        // trailing separator: "Voices/EN/" and "EN_Old-Man-12" give
        // "Voices/EN/Old-Man/EN_Old-Man-12".
        return engine::LoadResource<engine::AudioClip>(fmt::format("{}{}/{}", voices, *folder, clipName));
    }
    std::string path = fmt::format("Music/{}", clipName);
    // Clip names may contain spaces where files have underscores: "Boss Theme" is loaded from
    // "Music/Boss_Theme".
    std::ranges::replace(path, ' ', '_');
    return engine::LoadResource<engine::AudioClip>(path);
}
