#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "services/audio/audio_type.h"

namespace engine {
class AudioClip;
}

class JX_AudioComponent;
class JX_AudioSourceHandler;

/// The pool of handlers that sounds play through. It grows when it runs dry, and never shrinks.
class JX_AudioSourceManager {
public:
    /// The handlers become children of `handlerParent`, and live as long.
    void Initialize(Ref<Object> handlerParent, int initialNumOfHandlers);

    /// Lends the first free handler, unless the component has one already or its clip is missing.
    void AssignAudioSourceHandler(Ref<JX_AudioComponent> component);
    void ClearAllAssignedClipsOfType(AudioType type);

    /// Null when there is no such clip.
    static std::shared_ptr<engine::AudioClip> GetClip(std::string_view clipName, AudioType type);

private:
    Ref<JX_AudioSourceHandler> CreateNewHandler();

    Ref<Object> parent;
    std::vector<Ref<JX_AudioSourceHandler>> mAudioSourceHandlerList;
};
