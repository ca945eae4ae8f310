#pragma once

#include <map>
#include <string>

#include "engine/engine.h"
#include "services/text/language.h"

class JX_AudioComponent;

/// One text in all its languages. Whoever shows it may keep it after its pack is unloaded; only the voice is then gone.
class JX_Text {
public:
    explicit JX_Text(std::string textId) : id(std::move(textId)) {}

    /// The translation into the selected language, or "Text error" when there is none.
    const std::string& GetText() const;
    /// The recording for the selected language, or none.
    Ref<JX_AudioComponent> GetVoice() const { return voice; }

    void SetTranslation(Language language, std::string text) { translation[language] = std::move(text); }
    void SetVoice(Ref<JX_AudioComponent> recording) { voice = recording; }
    void UnloadVoice();

    const std::string id;
    int maxSize = 0;

private:
    std::map<Language, std::string> translation;
    Ref<JX_AudioComponent> voice;
};
