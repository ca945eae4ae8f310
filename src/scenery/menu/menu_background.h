#pragma once

#include <string>
#include <vector>

#include "framework/logic/logic.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

/// One layer of a menu's scenery. The layers among its direct children make it a tree, which is shown, hidden and
/// faded as a whole. A reset hides it, and the screens' controllers show what they need.
class JX_MenuBackground : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_MenuBackground>& schema);

    void OnCreate() override;
    void Initialize() override;
    void OnLateUpdate() override;

    // These act on the whole tree.
    virtual void FadeIn();
    virtual void FadeOut();
    virtual void SetVisible();
    virtual void SetInvisible();
    void SetAllAlphaPerc(float perc);
    void SetLastBackgroundsAlphaPerc(float perc);
    void SetNonLastBackgroundsAlphaPerc(float perc);
    void SetLastBackgroundsZ(float z);
    void MakeLastBackgroundsVisible();

    void SetAlphaToThisBackground(float perc);
    bool IsVisible() const;
    bool IsTVModeBackground() const { return isTVModeBackground; }

protected:
    engine::Material& GetUsedMaterial() const;

private:
    template <class Visitor>
    void ForEachLayer(Visitor visit);
    void SetShown(bool shown);
    void WriteAlpha(float alpha);
    float ModeAlpha() const;

    bool showInChallenge = true;
    bool showInNormal = true;
    bool isLastBackground = false;  // one of the deepest, such as the sky
    float relativePosWhenSetZ = 0;
    std::string colorToSet = "_Color";
    bool useSharedMaterial = true;
    float maxAlpha = 0.5f;  // how far challenge mode changes a layer that belongs to one mode only
    bool syncScaleWithScreenSize = false;
    bool isTVModeBackground = false;
    bool followCamera = false;
    float currentAlphaPerc = 1;

    std::vector<Ref<JX_MenuBackground>> menuBackgrounds;
    Ref<engine::Renderer> renderer;
    Vec3 initialScale;
};
