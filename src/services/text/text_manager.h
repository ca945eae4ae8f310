#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/assets.h"
#include "framework/manager.h"
#include "services/text/language.h"
#include "services/text/text_pack.h"

namespace engine {
class TextMesh;
}

/// Holds the selected language with its font, and the text packs that are loaded.
class JX_TextManager : public JX_Manager {
public:
    static inline Ref<JX_TextManager> Instance;

    static void Describe(engine::Schema<JX_TextManager>& schema);

    void OnCreate() override { Instance = this; }
    void Initialize() override;

    /// A pack that the text data does not have is no fault: many scenes have no texts.
    void LoadTextPack(std::string_view textPackID);
    void UnLoadTextPack(std::string_view textPackID);
    void UnLoadAllTextPacksExceptMenu();

    /// Null, and an error in the log, when the pack is not loaded or lacks the text.
    std::shared_ptr<JX_Text> GetText(std::string_view textPackID, std::string_view textID) const;
    /// Null when the pack is not loaded or has no text at that position.
    std::shared_ptr<JX_Text> GetText(std::string_view textPackID, int textIndex) const;
    int GetNumberOfTextInPack(std::string_view textPackID) const;

    /// Refuses the Internet language while it is locked.
    void SetSelectedLanguage(Language language);
    Language GetSelectedLanguage() const { return selectedLanguage; }
    bool HasUnlockedInternetLanguage() const { return hasUnlockedInternetLanguage; }
    void SetHasUnlockedInternetLanguage(bool isUnlocked) { hasUnlockedInternetLanguage = isUnlocked; }

    float GetLanguageSizeFactor(Language language) const;
    float GetSelectedLanguageSizeFactor() const { return GetLanguageSizeFactor(selectedLanguage); }
    engine::FontPtr GetSelectedLanguageFont() const;
    engine::MaterialPtr GetSelectedLanguageFontMaterial() const;
    engine::TexturePtr GetSelectedLanguageFontTexture() const;
    std::string_view GetSelectedLanguageVoicesFolder() const;
    std::string_view GetSelectedLanguageVoicesPrefix() const;

    /// The font of a language: its own, or else the standard one.
    static engine::FontPtr FontOf(Language language);
    /// Gives the copy the text and the look of the original.
    static void CloneTextMeshes(Ref<engine::TextMesh> original, Ref<engine::TextMesh> copy);

private:
    bool SpeaksJapanese() const;
    void LoadFontResources(Language language);

    Language defaultLanguage = Language::English;
    float fontSizeFactorEnglish = 1;
    float fontSizeFactorSpanish = 1;
    float fontSizeFactorFrench = 1;
    float fontSizeFactorItalian = 1;
    float fontSizeFactorGerman = 1;
    float fontSizeFactorCatalan = 1;
    float fontSizeFactorInternet = 1;
    float fontSizeFactorRussian = 3;
    float fontSizeFactorPolish = 1;
    float fontSizeFactorJapanese = 1;
    float fontSizeFactorChinese = 1;
    float fontSizeFactorKorean = 1;
    float fontSizeFactorGalician = 1;

    std::map<std::string, JX_TextPack, std::less<>> textPacks;
    engine::Template currentFontResources;

    Language selectedLanguage = Language::English;
    bool hasUnlockedInternetLanguage = false;
};
