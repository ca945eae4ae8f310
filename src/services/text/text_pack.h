#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/text/text.h"

/// The texts of one scene or screen, in the order in which they were first added.
class JX_TextPack {
public:
    explicit JX_TextPack(std::string id) : textPackID(std::move(id)) {}

    const std::string& Id() const { return textPackID; }

    /// The text of that id, created if it is missing.
    JX_Text& Add(std::string_view textId);

    /// Null when there is none.
    std::shared_ptr<JX_Text> GetText(std::string_view textId) const;
    std::shared_ptr<JX_Text> GetText(int textIndex) const;
    int GetNumberOfTextsInPack() const { return static_cast<int>(texts.size()); }

    /// Gives each text that lacks a voice its recording in the selected language, if there is one.
    void LoadVoices();
    void UnloadVoices();

private:
    void LoadVoice(JX_Text& text) const;

    std::string textPackID;
    std::vector<std::shared_ptr<JX_Text>> texts;
};
