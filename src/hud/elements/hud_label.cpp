/*
 * Gathers the label, language and sound lookups that HUD elements share, with a fallback where
 * something may be absent.
 */
#include "hud/elements/hud_label.h"

#include "engine/graphics/text_mesh.h"
#include "services/audio/audio_component.h"
#include "services/text/text.h"
#include "services/text/text_manager.h"

namespace hud {

Ref<engine::TextMesh> FindLabel(const Object& element) {
    const Ref<Object> child = element.FindChild(kLabelName);
    // Null covers both a missing child and a child without a text mesh, so callers have to check
    // or be sure of the label.
    return child ? child->GetComponent<engine::TextMesh>() : nullptr;
}

std::string LookUpText(std::string_view packID, std::string_view textID) {
    const auto text = JX_TextManager::Instance->GetText(packID, textID);
    // A missing text shows up on screen as this word instead of stopping the game.
    return text ? text->GetText() : "ERROR";
}

void UseSelectedLanguageFont(engine::TextMesh& label) {
    const JX_TextManager& texts = *JX_TextManager::Instance;
    label.SetFont(texts.GetSelectedLanguageFont());
    label.SetCharacterSize(texts.GetSelectedLanguageSizeFactor());
}

std::string PressSoundOf(const Object& element) {
    const auto sound = element.GetComponent<JX_AudioComponent>();
    return sound ? sound->clipName : element.Name();
}

}  // namespace hud
