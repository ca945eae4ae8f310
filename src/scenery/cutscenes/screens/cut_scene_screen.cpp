/*
 * Moves a picture's alpha toward the target of its present fade and stops drawing it once it is
 * gone. Show and FadeOut only choose the direction; UpdateLogic does the moving, and Arrive closes
 * the fade. Subclasses draw by other means by replacing SetDrawn and SetCurrentAlpha.
 */
#include "scenery/cutscenes/screens/cut_scene_screen.h"

#include "engine/graphics/renderer.h"
#include "framework/messages.h"

void JX_CutSceneScreen::Describe(engine::Schema<JX_CutSceneScreen>& schema) {
    using Self = JX_CutSceneScreen;
    schema.Extends<JX_Logic>()
        .Field("alphaWhenHidden", &Self::alphaWhenHidden)
        .Field("alphaWhenShow", &Self::alphaWhenShow)
        .Field("hideSpeed", &Self::hideSpeed)
        .Field("showSpeed", &Self::showSpeed)
        .Field("useSharedMaterial", &Self::useSharedMaterial)
        .On(msg::PreReset, &Self::ForceHide);
}

void JX_CutSceneScreen::UpdateLogic() {
    JX_Logic::UpdateLogic();
    if (isAnimationDone) return;
    const float speed = fade == Fade::In ? showSpeed : hideSpeed;
    // MoveTowards stops at the target instead of passing it, so the exact comparison below does
    // come true. From 0 to 1 at a showSpeed of 2.5 takes 0.4 seconds.
    currentAlpha = engine::MoveTowards(currentAlpha, TargetAlpha(), speed * engine::DeltaTime());
    currentAlpha == TargetAlpha() ? Arrive() : SetCurrentAlpha(currentAlpha);
}

void JX_CutSceneScreen::Show() {
    fade = Fade::In;
    hidden = isAnimationDone = false;
    SetDrawn(true);
    // Goes on from the alpha it had, so a picture called back in the middle of fading out does not
    // jump.
    SetCurrentAlpha(currentAlpha);
}

void JX_CutSceneScreen::FadeOut(Fade kind) {
    // What is gone does not come back in order to be dimmed.
    if (hidden && kind == Fade::Dim) return;
    fade = kind;
    isAnimationDone = false;
}

void JX_CutSceneScreen::Arrive() {
    currentAlpha = TargetAlpha();
    hidden = fade != Fade::In;
    isAnimationDone = true;
    SetCurrentAlpha(currentAlpha);
    // A picture dimmed to an alpha above 0 counts as hidden but must still be drawn.
    if (hidden && currentAlpha == 0) SetDrawn(false);
}

float JX_CutSceneScreen::TargetAlpha() const {
    return fade == Fade::In ? alphaWhenShow : fade == Fade::Dim ? alphaWhenHidden : 0;
}

void JX_CutSceneScreen::SetDrawn(bool drawn) {
    GetComponent<engine::Renderer>()->SetEnabled(drawn);
}

void JX_CutSceneScreen::SetCurrentAlpha(float alpha) {
    engine::Renderer& renderer = *GetComponent<engine::Renderer>();
    (useSharedMaterial ? renderer.SharedMaterial() : renderer.OwnMaterial())->SetAlpha(alpha);
}
