/*
 * Wraps a story text, fades it in and out on a text mesh and plays its voice. SetText stores the
 * wrapped string, entering Show writes it to the mesh, and UpdateState moves the alpha towards the
 * end that isHiding selects, then rests in Idle. SetText has to come before the showing, since
 * Write uses the string as stored.
 */
#include "level/story/story_telling_text_display.h"

#include <utf8cpp/utf8.h>

#include "engine/graphics/text_mesh.h"
#include "services/audio/audio_component.h"
#include "services/audio/audio_manager.h"
#include "services/text/line_breaks.h"
#include "services/text/text.h"
#include "services/text/text_manager.h"

// Lets a line of spaced words run past the limit to its next space. With a limit of 5 and letters
// of width 1, "one two three" breaks after "two ": the count reaches 5 at the "t", and the next
// space ends the line.
std::string PutReturn(std::string_view text, int charsUntilReturn) {
    std::string wrapped;
    int count = 0;
    int lineWidth = 0;  // since the last break, written or inserted
    char32_t previous = 0;
    for (auto next = text.begin(); next != text.end();) {
        const char32_t character = utf8::next(next, text.end());
        // A full line of Chinese or Japanese would wait for a space that never comes, so it ends between two of its
        // characters instead. Each wide glyph counts for the two letters that it is as wide as, and that line is
        // measured from its own start, so that a break written in the text leaves no character alone after it.
        if (lineWidth >= charsUntilReturn && MayBreakBetween(previous, character)) {
            wrapped += '\n';
            count = lineWidth = 0;
        }
        utf8::append(character, wrapped);
        previous = character;
        lineWidth = character == U'\n' ? 0 : lineWidth + WrapWidthOf(character);
        // Measured before this character is added, so a space that itself fills the line does not
        // break it.
        const bool lineIsFull = count >= charsUntilReturn;
        if (lineIsFull && character == U' ') {
            wrapped += '\n';
            lineWidth = 0;
        }
        count = character == (lineIsFull ? U' ' : U'\n') ? 0 : count + WrapWidthOf(character);
    }
    return wrapped;
}

void JX_StoryTellingTextDisplay::Describe(engine::Schema<JX_StoryTellingTextDisplay>& schema) {
    using Self = JX_StoryTellingTextDisplay;
    schema.Extends<JX_Logic>()
        .Field("color", &Self::color)
        .Field("textID", &Self::textID)
        .Field("charsUntilReturn", &Self::charsUntilReturn)
        .Field("showSpeed", &Self::showSpeed)
        .Field("hideSpeed", &Self::hideSpeed)
        .Field("textZ", &Self::textZ)
        .Field("playSoundAlphaThresholdd", &Self::playSoundAlphaThresholdd);
}

void JX_StoryTellingTextDisplay::Initialize() {
    textMesh = GetComponent<engine::TextMesh>();
    Owner().SetZ(textZ);
    JX_Logic::Initialize();
}

void JX_StoryTellingTextDisplay::Reset() {
    JX_Logic::Reset();
    ForceHide();
}

LogicState JX_StoryTellingTextDisplay::UpdateState() {
    const LogicState wanted = isHiding ? LogicState::Hide : LogicState::Show;
    // Rests only while the alpha is at the wanted end; once isHiding flips, the match fails and
    // the next line asks for the new state.
    if (currentState == LogicState::Idle && currentA == (isHiding ? 0 : 1)) return LogicState::Idle;
    if (currentState != wanted) return wanted;
    if (isHiding) return FadeTo(0, hideSpeed);

    const LogicState next = FadeTo(1, showSpeed);
    // The voice needs an alpha strictly above the threshold: with 0.5 and steps of 0.04 it starts
    // at 0.52, and a threshold of 1 keeps it silent. The flag is set only after that test passes.
    if (currentA > playSoundAlphaThresholdd && !std::exchange(hasPlayedVoice, true)) PlayTextVoice();
    return next;
}

void JX_StoryTellingTextDisplay::ChangeState(LogicState state) {
    if (state == LogicState::Show) {
        // A text set while another is on screen appears only at the next entry to Show or call of
        // ForceShow.
        Write();
    } else {
        hasPlayedVoice = false;
    }
    JX_Logic::ChangeState(state);
}

LogicState JX_StoryTellingTextDisplay::FadeTo(float alpha, float speed) {
    currentA = engine::MoveTowards(currentA, alpha, speed * engine::DeltaTime());
    UpdateAlpha();
    // The exact comparison needs MoveTowards to land on the target itself. At speed 2 and 0.02
    // seconds a frame, a full fade takes about 25 updates.
    return currentA == alpha ? LogicState::Idle : currentState;
}

void JX_StoryTellingTextDisplay::SetText(std::shared_ptr<JX_Text> newText) {
    text = std::move(newText);
    // A missing text puts the word ERROR on screen instead of leaving the line blank.
    textToWrite = PutReturn(text ? text->GetText() : "ERROR", charsUntilReturn);
}

void JX_StoryTellingTextDisplay::SetText() {
    SetText(JX_TextManager::Instance->GetText(engine::SceneName(), textID));
}

void JX_StoryTellingTextDisplay::ForceShow() {
    isHiding = false;
    // Set before Write, which passes the alpha on to the mesh. From Idle, UpdateState then finds
    // nothing left to do, so this way of showing plays no voice.
    currentA = 1;
    Write();
}

void JX_StoryTellingTextDisplay::ForceHide() {
    isHiding = true;
    currentA = 0;
    UpdateAlpha();
}

void JX_StoryTellingTextDisplay::Write() {
    ChangeToCurrentLanguageFont();
    textMesh->SetText(textToWrite);
}

void JX_StoryTellingTextDisplay::PlayTextVoice() {
    if (const Ref<JX_AudioComponent> voice = text ? text->GetVoice() : nullptr) {
        JX_AudioManager::Instance->PlayVoice(voice->clipName, &voice->Owner());
    }
}

void JX_StoryTellingTextDisplay::Silence(bool fadeOut) {
    // Looks up the voice of the present text, so call this before SetText replaces it; afterwards
    // the earlier voice can't be reached from here.
    if (const Ref<JX_AudioComponent> voice = text ? text->GetVoice() : nullptr) {
        JX_AudioManager::Instance->StopVoice(voice->clipName, &voice->Owner(), fadeOut);
    }
}

void JX_StoryTellingTextDisplay::ChangeToCurrentLanguageFont() {
    const JX_TextManager& texts = *JX_TextManager::Instance;
    textMesh->SetFont(texts.GetSelectedLanguageFont());
    textMesh->SetSharedMaterial(texts.GetSelectedLanguageFontMaterial());
    textMesh->SetCharacterSize(texts.GetSelectedLanguageSizeFactor());
    UpdateAlpha();
}

void JX_StoryTellingTextDisplay::UpdateAlpha() {
    textMesh->SetColor(InkOf(color).WithAlpha(currentA));
}
