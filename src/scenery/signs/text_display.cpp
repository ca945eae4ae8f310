/*
 * Drives a sign through its states: Idle until armed, Disactivated or FastFadeOut while armed but
 * not shown, Activated while the Zezo is in the show trigger, and CannotBeActivated once switched
 * off. UpdateState picks the next state and otherwise moves currentA a step, while ChangeState
 * does what belongs to entering a state. SetText fetches the text for the selected language, wraps
 * it and hands it to the mesh. The voice belongs to that text, so the voice methods do nothing
 * until a text has been fetched.
 */
#include "scenery/signs/text_display.h"

#include <utf8cpp/utf8.h>

#include "engine/graphics/text_mesh.h"
#include "framework/camera/game_camera.h"
#include "framework/camera/screen_manager.h"
#include "framework/logic/logic_zezo_trigger.h"
#include "framework/world/game_world_manager.h"
#include "scenery/part_of.h"
#include "services/audio/audio_component.h"
#include "services/audio/audio_manager.h"
#include "services/text/line_breaks.h"
#include "services/text/text.h"
#include "services/text/text_manager.h"

using enum LogicState;

namespace {

constexpr float kNearestZ = -9;

bool IsInUse(Ref<JX_LogicZezoTrigger> trigger) {
    // A trigger whose object is inactive counts as missing, which lets a level switch one off.
    return trigger && trigger->Owner().IsActive();
}

bool HoldsZezo(Ref<JX_LogicZezoTrigger> trigger) {
    return IsInUse(trigger) && trigger->IsActivated();
}

Ref<JX_AudioComponent> VoiceOf(const std::shared_ptr<JX_Text>& text) {
    return text ? text->GetVoice() : nullptr;
}

}  // namespace

void JX_TextDisplay::Describe(engine::Schema<JX_TextDisplay>& schema) {
    using Self = JX_TextDisplay;
    schema.Extends<JX_Logic>()
        .Field("color", &Self::color)
        .Field("textID", &Self::textID)
        .Field("charsUntilReturn", &Self::charsUntilReturn)
        .Field("activateByCode", &Self::activateByCode)
        .Field("showSpeed", &Self::showSpeed)
        .Field("hideSpeed", &Self::hideSpeed)
        .Field("fastFadeOutSpeed", &Self::fastFadeOutSpeed)
        .Field("playSoundAlphaThreshold", &Self::playSoundAlphaThreshold);
}

void JX_TextDisplay::Initialize() {
    textMesh = PartOf<engine::TextMesh>(Owner(), "Text");
    enableTrigger = PartOf<JX_LogicZezoTrigger>(Owner(), "EnableTrigger");
    disableTrigger = PartOf<JX_LogicZezoTrigger>(Owner(), "DisableTrigger");
    showTextTrigger = PartOf<JX_LogicZezoTrigger>(Owner(), "ShowTextTrigger");
    if (textMesh) {
        // Words set nearer than the limit are pushed back to it: -12 becomes -9, while -5 stays.
        textMesh->Owner().SetZ(std::max(textMesh->Owner().Position().z, kNearestZ));
        ChangeToCurrentLanguageFont();
    }
    hasPlayedVoice = hasVoiceBeenPlayedBeforeCheckpoint = false;
    JX_Logic::Initialize();
}

void JX_TextDisplay::Reset() {
    if (!textMesh) return;
    // A voice heard before the last save stays played, but one first heard after it may be read
    // again.
    hasPlayedVoice = hasVoiceBeenPlayedBeforeCheckpoint;
    activateByCodeEnabler = disactivateByCodeEnabler = false;
    JX_Logic::Reset();
    StopTextVoice();
}

void JX_TextDisplay::Unpause() {
    if (!textMesh) return;
    JX_Logic::Unpause();
    SetText();  // the pause menu may have changed the language
}

void JX_TextDisplay::OnLateUpdate() {
    // Error marks a sign that has not been written yet, and such a sign is left alone here.
    if (writtenIn != Language::Error && writtenIn != JX_TextManager::Instance->GetSelectedLanguage()) SetText();
}

// Disabling is tested before showing in each state that can still be shown, so it wins when the
// Zezo stands in both triggers.
LogicState JX_TextDisplay::UpdateState() {
    const bool disable = disactivateByCodeEnabler || HoldsZezo(disableTrigger);
    const bool show = HoldsZezo(showTextTrigger);
    switch (currentState) {
        case Idle: return disable ? CannotBeActivated : WaitToBeArmed();
        case Activated:
            if (disable) return CannotBeActivated;
            // Walking out of the trigger fades the words slowly, but leaving the room as well
            // removes them quickly.
            if (!show) return ZezoInsideScreen() ? Disactivated : FastFadeOut;
            FadeIn();
            break;
        case Disactivated:
            if (!ZezoInsideScreen()) return FastFadeOut;
            // Both fading states share the steps below and differ only in speed. A fast fade stays
            // fast even if the Zezo comes back into the room, until the sign is shown again or
            // disabled.
            [[fallthrough]];
        case FastFadeOut:
            if (disable) return CannotBeActivated;
            if (show) return Activated;
            FadeOut(currentState == FastFadeOut ? fastFadeOutSpeed : hideSpeed);
            break;
        // No transition leads out of this state. The speed is chosen anew each update, so a slow
        // fade quickens when the Zezo leaves the room.
        case CannotBeActivated: FadeOut(ZezoInsideScreen() ? hideSpeed : fastFadeOutSpeed); break;
        default: engine::LogError("ERROR {} State not recognized!", Name());
    }
    return currentState;
}

void JX_TextDisplay::ChangeState(LogicState state) {
    switch (state) {
        case Idle: Hide(); break;
        case Activated:
        case CannotBeActivated: break;
        case Disactivated:
        case FastFadeOut: FadeOutTextVoice(); break;
        default: engine::LogError("ERROR {} State not recognized!", Name());
    }
    JX_Logic::ChangeState(state);
}

LogicState JX_TextDisplay::WaitToBeArmed() const {
    // A sign armed by code goes straight to Activated, but stays there only while the Zezo is in
    // the show trigger; otherwise the next update moves it on to a fade.
    if (activateByCode) return activateByCodeEnabler ? Activated : Idle;
    // Without a usable enable trigger the sign is armed at once. Disactivated is the armed state
    // here, with the words still invisible.
    return !IsInUse(enableTrigger) || HoldsZezo(enableTrigger) ? Disactivated : Idle;
}

bool JX_TextDisplay::ZezoInsideScreen() const {
    const JX_GameCamera& camera = *JX_GameCamera::Instance;
    if (camera.GetCameraMode() == CameraMode::CameraVoid) return true;
    const Vec3 zezo = JX_GameWorldManager::Instance->GetZezoPosition();
    const auto room = JX_ScreenManager::Instance->CalculateScreenByPosition(zezo, true);
    // A position that belongs to no room counts as outside, which leads to the fast fade.
    return room && room->IsCurrentScreen(camera.GetPosition());
}

void JX_TextDisplay::Hide() {
    currentA = 0;
    // Entering Idle calls this even for a sign without its text child, hence the check.
    if (textMesh) UpdateEffects();
}

void JX_TextDisplay::FadeIn() {
    currentA = engine::MoveTowards(currentA, 1, showSpeed * engine::DeltaTime());
    // The exchange runs only past the threshold, and it sets the flag as it reads it, so the voice
    // starts once. At a speed of 0.5 and a threshold of 0.4 that is about 0.8 seconds into the
    // fade.
    if (currentA > playSoundAlphaThreshold && !std::exchange(hasPlayedVoice, true)) {
        JX_AudioManager::Instance->AboutToPlayAVoice();
        PlayTextVoice();
    }
    UpdateEffects();
}

void JX_TextDisplay::FadeOut(float speed) {
    // Invisible words skip the effects too, so nothing is animated on a hidden sign.
    if (currentA == 0) return;
    currentA = engine::MoveTowards(currentA, 0, speed * engine::DeltaTime());
    UpdateEffects();
}

const std::string& JX_TextDisplay::SetText() {
    writtenIn = JX_TextManager::Instance->GetSelectedLanguage();
    text = JX_TextManager::Instance->GetText(engine::SceneName(), textID);
    // A missing text shows as the word ERROR on the sign itself.
    textToWrite = text ? text->GetText() : "ERROR";
    PutReturn();
    ChangeToCurrentLanguageFont();
    textMesh->SetText(textToWrite);
    UpdateEffects();
    return textToWrite;
}

// Copies the text and inserts breaks by two rules: after a space once count has reached the limit,
// or between two characters where MayBreakBetween allows it once lineWidth has. With a limit of
// 20, twenty letters and a space end the first line after that space, while ten wide glyphs
// already fill a line and the break falls before the eleventh.
void JX_TextDisplay::PutReturn() {
    std::string wrapped;
    int count = 0;      // an inserted break counts as a character of the new line
    int lineWidth = 0;  // since the last break, written or inserted
    char32_t previous = 0;
    for (auto next = textToWrite.begin(); next != textToWrite.end();) {
        // This call advances the iterator by a whole code point, so the loop has no step of its
        // own. It throws on malformed UTF-8.
        const char32_t character = utf8::next(next, textToWrite.end());
        // A full line of Chinese or Japanese would wait for a space that never comes, so it ends between two of its
        // characters instead. Each wide glyph counts for the two letters that it is as wide as, and that line is
        // measured from its own start, so that a break written in the text leaves no character alone after it.
        if (lineWidth >= charsUntilReturn && MayBreakBetween(previous, character)) {
            wrapped += '\n';
            count = 1;
            lineWidth = 0;
        }
        utf8::append(character, wrapped);
        previous = character;
        lineWidth = character == U'\n' ? 0 : lineWidth + WrapWidthOf(character);
        // The space itself has been written already, so it ends the old line and the new one
        // starts with a word.
        if (character == ' ' && count >= charsUntilReturn) {
            wrapped += '\n';
            count = 1;
            lineWidth = 0;
        } else {
            count += WrapWidthOf(character);
        }
    }
    textToWrite = std::move(wrapped);
}

void JX_TextDisplay::ChangeToCurrentLanguageFont() {
    textMesh->SetFont(JX_TextManager::Instance->GetSelectedLanguageFont());
    textMesh->SetCharacterSize(JX_TextManager::Instance->GetSelectedLanguageSizeFactor());
    UpdateFontMaterial();
    // The current alpha goes in with the colour, or a change of language would make a hidden sign
    // appear.
    textMesh->SetColor(InkOf(color).WithAlpha(currentA));
}

void JX_TextDisplay::UpdateFontMaterial() {
    // A derived sign can override this step to keep a material of its own through a change of
    // font.
    textMesh->SetSharedMaterial(JX_TextManager::Instance->GetSelectedLanguageFontMaterial());
}

void JX_TextDisplay::UpdateEffects() {
    textMesh->SetAlpha(currentA);
}

void JX_TextDisplay::PlayTextVoice() {
    if (const auto voice = VoiceOf(text)) JX_AudioManager::Instance->PlayVoice(voice->clipName, &voice->Owner());
}

void JX_TextDisplay::StopTextVoice() {
    if (const auto voice = VoiceOf(text)) {
        JX_AudioManager::Instance->StopVoice(voice->clipName, &voice->Owner(), /*fadeOut=*/true);
    }
}

void JX_TextDisplay::FadeOutTextVoice() {
    if (const auto voice = VoiceOf(text)) {
        JX_AudioManager::Instance->FadeOutWhenAnotherVoiceIsPlayed(voice->clipName, &voice->Owner());
    }
}
