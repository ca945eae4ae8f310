/*
 * Keeps the loaded text packs by id, together with the selected language and its font resources. A
 * pack has to be loaded before its texts can be found, as the lookups don't load anything
 * themselves. Each text carries all its translations, so changing the language reloads fonts and
 * voices but doesn't read the text data again. The font getters all draw on currentFontResources,
 * which LoadFontResources replaces.
 */
#include "services/text/text_manager.h"

#include "engine/graphics/text_mesh.h"
#include "framework/boot/font_resources.h"
#include "framework/world/game_world_manager.h"
#include "services/profiles/game_event.h"
#include "services/text/text_data.h"

namespace {

constexpr std::string_view kMenuPack = "Menu";

// The texts of these two ids are kept in the menu pack. Only the lookup by text id goes through
// here; loading, unloading and the lookup by index take the pack id as given.
std::string_view PackThatHolds(std::string_view textPackID) {
    return textPackID == "SelectLevel" || textPackID == "Achievements" ? kMenuPack : textPackID;
}

std::string_view FontResourcesName(Language language) {
    switch (language) {
        case Language::Russian: return "FontResourcesRussian";
        case Language::Polish: return "FontResourcesPolish";
        case Language::Japanese: return "FontResourcesJapanese";
        case Language::Chinese: return "FontResourcesChinese";
        case Language::Korean: return "FontResourcesKorean";
        default: return "FontResourcesStandard";
    }
}

bool IsJapaneseEdition() {
    return JX_GameWorldManager::Instance->isJapaneseVersion;
}

// A language whose own resources can't be loaded falls back to those of English, which are the
// standard ones.
engine::Template FontResourcesOf(Language language) {
    const engine::Template own = engine::Template::Load(FontResourcesName(language));
    return own ? own : engine::Template::Load(FontResourcesName(Language::English));
}

}  // namespace

void JX_TextManager::Describe(engine::Schema<JX_TextManager>& schema) {
    schema.Extends<JX_Manager>()
        .Field("defaultLanguage", &JX_TextManager::defaultLanguage)
        .Field("fontSizeFactorEnglish", &JX_TextManager::fontSizeFactorEnglish)
        .Field("fontSizeFactorSpanish", &JX_TextManager::fontSizeFactorSpanish)
        .Field("fontSizeFactorFrench", &JX_TextManager::fontSizeFactorFrench)
        .Field("fontSizeFactorItalian", &JX_TextManager::fontSizeFactorItalian)
        .Field("fontSizeFactorGerman", &JX_TextManager::fontSizeFactorGerman)
        .Field("fontSizeFactorCatalan", &JX_TextManager::fontSizeFactorCatalan)
        .Field("fontSizeFactorInternet", &JX_TextManager::fontSizeFactorInternet)
        .Field("fontSizeFactorRussian", &JX_TextManager::fontSizeFactorRussian)
        .Field("fontSizeFactorPolish", &JX_TextManager::fontSizeFactorPolish)
        .Field("fontSizeFactorJapanese", &JX_TextManager::fontSizeFactorJapanese)
        .Field("fontSizeFactorChinese", &JX_TextManager::fontSizeFactorChinese)
        .Field("fontSizeFactorKorean", &JX_TextManager::fontSizeFactorKorean)
        .Field("fontSizeFactorGalician", &JX_TextManager::fontSizeFactorGalician);
}

void JX_TextManager::Initialize() {
    JX_Manager::Initialize();
    // Must come before the two calls below, which both use the default language.
    if (IsJapaneseEdition()) defaultLanguage = Language::Japanese;
    hasUnlockedInternetLanguage = false;
    // SetSelectedLanguage loads fonts only when the language changes, and may refuse the Internet
    // language, so this call makes sure that there are fonts in either case.
    LoadFontResources(defaultLanguage);
    SetSelectedLanguage(defaultLanguage);
}

void JX_TextManager::LoadTextPack(std::string_view textPackID) {
    const std::string_view file = IsJapaneseEdition() ? "text/textdata_japanese.xml" : "text/textdata.xml";
    const auto xml = engine::GetResources().ReadFile(file);
    if (!xml) {
        engine::LogError("TextManager - Could not find resource textdata.xml");
        return;
    }
    // A pack that is already loaded is kept and read into again. A new one is dropped if the data
    // is not XML or never mentions its id, so that it doesn't pass for a loaded pack without
    // texts.
    const auto [entry, isNew] = textPacks.try_emplace(std::string(textPackID), std::string(textPackID));
    if (ReadTextPack(*xml, file, entry->second)) {
        entry->second.LoadVoices();
    } else if (isNew) {
        textPacks.erase(entry);
    }
}

void JX_TextManager::UnLoadTextPack(std::string_view textPackID) {
    const auto entry = textPacks.find(textPackID);
    if (entry == textPacks.end()) return;
    // Comes before the erase because callers may still share the texts afterwards, and the voices
    // can be reached through the pack only while it exists.
    entry->second.UnloadVoices();
    textPacks.erase(entry);
}

void JX_TextManager::UnLoadAllTextPacksExceptMenu() {
    for (auto next = textPacks.begin(); next != textPacks.end();) {
        // The iterator moves on before the entry is erased, which would invalidate it, and the id
        // is copied because the key goes with the entry.
        const std::string textPackID = next++->first;
        if (textPackID != kMenuPack) UnLoadTextPack(textPackID);
    }
}

// Answers null, with a line in the log, when the pack is not loaded or lacks the text, so callers
// must check the result.
std::shared_ptr<JX_Text> JX_TextManager::GetText(std::string_view textPackID, std::string_view textID) const {
    textPackID = PackThatHolds(textPackID);
    const auto entry = textPacks.find(textPackID);
    if (entry == textPacks.end()) {
        engine::LogError("TextManager - Text pack {} not loaded ", textPackID);
        return nullptr;
    }
    auto text = entry->second.GetText(textID);
    if (!text) engine::LogError("TextManager - Text {} not found at text pack {}", textID, textPackID);
    return text;
}

// Unlike the lookup by id, this one stays silent about a pack that is not loaded, and
// "SelectLevel" or "Achievements" is not redirected to the menu pack.
std::shared_ptr<JX_Text> JX_TextManager::GetText(std::string_view textPackID, int textIndex) const {
    const auto entry = textPacks.find(textPackID);
    return entry == textPacks.end() ? nullptr : entry->second.GetText(textIndex);
}

int JX_TextManager::GetNumberOfTextInPack(std::string_view textPackID) const {
    const auto entry = textPacks.find(textPackID);
    return entry == textPacks.end() ? 0 : entry->second.GetNumberOfTextsInPack();
}

void JX_TextManager::SetSelectedLanguage(Language language) {
    // The Internet language needs to be unlocked. Once it is, choosing it also records the game
    // event; while it is locked, the call changes nothing unless the game is being debugged, and
    // then no event is recorded.
    if (language == Language::Internet) {
        if (hasUnlockedInternetLanguage) {
            JX_GameWorldManager::Instance->SetGameEventHappened(GameEvent::TriedInternetLanguage);
        } else if (!JX_GameWorldManager::Instance->debugging) {
            return;
        }
    }
    // Compares with the old language, so it must come before the assignment below.
    if (language != selectedLanguage) LoadFontResources(language);
    // The voices are unloaded under the old language and loaded under the new one, because the
    // folder and prefix of the recordings follow from selectedLanguage. This happens even when the
    // same language is chosen again.
    for (auto& [id, pack] : textPacks) pack.UnloadVoices();
    selectedLanguage = language;
    for (auto& [id, pack] : textPacks) pack.LoadVoices();
}

void JX_TextManager::LoadFontResources(Language language) {
    // Replaced before the unused resources are unloaded, so that the previous font resources are
    // no longer held here and the new ones are.
    currentFontResources = FontResourcesOf(language);
    engine::GetResources().UnloadUnused();
}

// Gives the font of a language without selecting it: currentFontResources stays as it is.
engine::FontPtr JX_TextManager::FontOf(Language language) {
    return FontResourcesOf(language)->GetComponent<JX_FontResources>()->NormalFont;
}

// English, and Error too, take the default branch.
float JX_TextManager::GetLanguageSizeFactor(Language language) const {
    switch (language) {
        case Language::Spanish: return fontSizeFactorSpanish;
        case Language::French: return fontSizeFactorFrench;
        case Language::Italian: return fontSizeFactorItalian;
        case Language::German: return fontSizeFactorGerman;
        case Language::Catalan: return fontSizeFactorCatalan;
        case Language::Internet: return fontSizeFactorInternet;
        case Language::Russian: return fontSizeFactorRussian;
        case Language::Polish: return fontSizeFactorPolish;
        case Language::Japanese: return fontSizeFactorJapanese;
        case Language::Chinese: return fontSizeFactorChinese;
        case Language::Korean: return fontSizeFactorKorean;
        case Language::Galician: return fontSizeFactorGalician;
        default: return fontSizeFactorEnglish;
    }
}

engine::FontPtr JX_TextManager::GetSelectedLanguageFont() const {
    return currentFontResources->GetComponent<JX_FontResources>()->NormalFont;
}

engine::MaterialPtr JX_TextManager::GetSelectedLanguageFontMaterial() const {
    const engine::MaterialPtr& material = currentFontResources->GetComponent<JX_FontResources>()->NormalMaterial;
    // Font resources without a material of their own use the one that comes with the font.
    return material ? material : GetSelectedLanguageFont()->GetMaterial();
}

engine::TexturePtr JX_TextManager::GetSelectedLanguageFontTexture() const {
    return GetSelectedLanguageFont()->GetTexture();
}

// Needs both the language and the edition: Japanese selected in another edition still uses
// "Voices/" and no prefix.
bool JX_TextManager::SpeaksJapanese() const {
    return selectedLanguage == Language::Japanese && IsJapaneseEdition();
}

std::string_view JX_TextManager::GetSelectedLanguageVoicesFolder() const {
    return SpeaksJapanese() ? "VoicesJapanese/" : "Voices/";
}

std::string_view JX_TextManager::GetSelectedLanguageVoicesPrefix() const {
    return SpeaksJapanese() ? "jp-" : "";
}

void JX_TextManager::CloneTextMeshes(Ref<engine::TextMesh> original, Ref<engine::TextMesh> copy) {
    copy->SetText(original->Text());
    copy->SetFont(original->GetFont());
    // The copy gets its own clone of the material, so that changing one mesh's material, such as
    // its color, leaves the other alone.
    copy->SetSharedMaterial(original->SharedMaterial()->Clone());
    copy->SetFontSize(original->FontSize());
    copy->SetCharacterSize(original->CharacterSize());
    // Scale and position are local, so the copy lines up with the original when both have the same
    // parent.
    copy->Owner().SetLocalScale(original->Owner().LocalScale());
    copy->Owner().SetLocalPosition(original->Owner().LocalPosition());
}
