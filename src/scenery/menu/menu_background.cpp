/*
 * Drives a tree of scenery layers, which Initialize collects from the direct children. Showing,
 * hiding and fading recurse through virtual methods, while alpha and depth go through
 * ForEachLayer. A layer remembers the alpha it was asked for, and the late update scales that by
 * the challenge mode's progress if the layer belongs to one mode only. The same update fits the
 * layer to the screen and the camera.
 */
#include "scenery/menu/menu_background.h"

#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "framework/camera/configuration_manager.h"
#include "framework/camera/game_camera.h"
#include "framework/messages.h"
#include "menus/select_level/hud_button_challenge_mode.h"
#include "scenery/backdrops/background_moving.h"

void JX_MenuBackground::Describe(engine::Schema<JX_MenuBackground>& schema) {
    using Self = JX_MenuBackground;
    schema.Extends<JX_Logic>()
        .Field("showInChallenge", &Self::showInChallenge)
        .Field("showInNormal", &Self::showInNormal)
        .Field("isLastBackground", &Self::isLastBackground)
        .Field("relativePosWhenSetZ", &Self::relativePosWhenSetZ)
        .Field("colorToSet", &Self::colorToSet)
        .Field("useSharedMaterial", &Self::useSharedMaterial)
        .Field("maxAlpha", &Self::maxAlpha)
        .Field("syncScaleWithScreenSize", &Self::syncScaleWithScreenSize)
        .Field("isTVModeBackground", &Self::isTVModeBackground)
        .Field("followCamera", &Self::followCamera)
        .On(msg::PreReset, &Self::SetInvisible);
}

void JX_MenuBackground::OnCreate() {
    // May be null: a layer without a renderer still serves to group its children.
    renderer = GetComponent<engine::Renderer>();
    initialScale = Owner().LocalScale();
}

void JX_MenuBackground::Initialize() {
    JX_Logic::Initialize();
    // Keeps a repeated initialization from listing the children twice.
    menuBackgrounds.clear();
    for (const auto& child : Owner().Children()) {
        // A layer below a child that is not itself a layer isn't found.
        if (const auto layer = child->GetComponent<JX_MenuBackground>()) menuBackgrounds.push_back(layer);
    }
}

// Visits this layer first, then its subtrees, calling the visitor directly. Overrides in
// subclasses play no part here.
template <class Visitor>
void JX_MenuBackground::ForEachLayer(Visitor visit) {
    visit(*this);
    for (const auto layer : menuBackgrounds) layer->ForEachLayer(visit);
}

// Changes nothing on this layer itself. It only passes the call down, for subclasses to add their
// own effect.
void JX_MenuBackground::FadeIn() {
    for (const auto layer : menuBackgrounds) layer->FadeIn();
}

void JX_MenuBackground::FadeOut() {
    for (const auto layer : menuBackgrounds) layer->FadeOut();
}

void JX_MenuBackground::SetVisible() {
    SetShown(true);
    // Goes through the virtual method so that a child's override runs too, such as one that starts
    // a sound.
    for (const auto layer : menuBackgrounds) layer->SetVisible();
}

void JX_MenuBackground::SetInvisible() {
    SetShown(false);
    for (const auto layer : menuBackgrounds) layer->SetInvisible();
}

void JX_MenuBackground::SetShown(bool shown) {
    if (renderer) renderer->SetEnabled(shown);
    // A hidden layer needs no parallax, so its movement rests until it is shown again.
    if (const auto parallax = GetComponent<BackgroundMoving>()) parallax->SetNoNeedToUpdate(!shown);
}

void JX_MenuBackground::SetAllAlphaPerc(float perc) {
    ForEachLayer([=](JX_MenuBackground& layer) { layer.SetAlphaToThisBackground(perc); });
}

void JX_MenuBackground::SetLastBackgroundsAlphaPerc(float perc) {
    ForEachLayer([=](JX_MenuBackground& layer) {
        if (layer.isLastBackground) layer.SetAlphaToThisBackground(perc);
    });
}

void JX_MenuBackground::SetNonLastBackgroundsAlphaPerc(float perc) {
    ForEachLayer([=](JX_MenuBackground& layer) {
        if (!layer.isLastBackground) layer.SetAlphaToThisBackground(perc);
    });
}

void JX_MenuBackground::SetLastBackgroundsZ(float z) {
    ForEachLayer([=](JX_MenuBackground& layer) {
        Object& object = layer.Owner();
        // Keeps x and y. With a relative position of 2, a z of 50 puts the layer at 52.
        if (layer.isLastBackground) object.SetPosition(Vec3(Vec2(object.Position()), layer.relativePosWhenSetZ + z));
    });
}

void JX_MenuBackground::MakeLastBackgroundsVisible() {
    ForEachLayer([](JX_MenuBackground& layer) {
        // Enables the renderer alone. Parallax that SetShown put to rest stays so.
        if (layer.isLastBackground && layer.renderer) layer.renderer->SetEnabled(true);
    });
}

void JX_MenuBackground::SetAlphaToThisBackground(float perc) {
    // Remembered because the late update multiplies it anew each frame for layers of a single
    // mode.
    currentAlphaPerc = engine::Clamp01(perc);
    WriteAlpha(currentAlphaPerc);
}

bool JX_MenuBackground::IsVisible() const {
    return renderer && renderer->IsEnabled();
}

// Needs a renderer. A change to the shared material shows on everything that uses it.
engine::Material& JX_MenuBackground::GetUsedMaterial() const {
    return useSharedMaterial ? *renderer->SharedMaterial() : *renderer->OwnMaterial();
}

void JX_MenuBackground::WriteAlpha(float alpha) {
    // Materials without the configured colour property are skipped.
    if (renderer && GetUsedMaterial().HasProperty(colorToSet)) GetUsedMaterial().SetAlpha(alpha, colorToSet);
}

float JX_MenuBackground::ModeAlpha() const {
    const auto button = JX_HudButtonChallengeMode::Instance;
    if (!button) return maxAlpha;
    // With maxAlpha 0.5 and the button's alpha at 1, both kinds of layer get 0.5. At 0, a
    // challenge layer gets 0 and a normal one 1.
    const float challenge = button->GetCurrentChallengeModeAlpha() * maxAlpha;
    return showInChallenge ? challenge : 1 - challenge;
}

void JX_MenuBackground::OnLateUpdate() {
    if (!IsInitialized()) return;
    // Layers that belong to both modes, or to neither, keep the alpha last written to them.
    if (!isTVModeBackground && showInChallenge != showInNormal) WriteAlpha(currentAlphaPerc * ModeAlpha());
    if (syncScaleWithScreenSize) {
        const auto* configuration = JX_ConfigurationManager::GetInstance();
        // Scales the size saved at creation, so the ratio isn't applied twice. A game 1.5 times as
        // wide as the basic size stretches x by 1.5.
        Owner().SetLocalScale(initialScale * Vec3(configuration->GetGameSize() / configuration->GetBasicGameSize(), 1));
    }
    if (followCamera) Owner().SetPosition(Vec3(Vec2(JX_GameCamera::Instance->GetPosition()), Owner().Position().z));
}
