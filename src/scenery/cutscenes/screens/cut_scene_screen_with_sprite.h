#pragma once

#include <string>

#include "scenery/cutscenes/screens/cut_scene_screen.h"

/// A screen that is an animation, which starts afresh whenever it is shown.
class JX_CutSceneScreenWithSprite : public JX_CutSceneScreen {
public:
    static void Describe(engine::Schema<JX_CutSceneScreenWithSprite>& schema);

protected:
    void SetDrawn(bool drawn) override;
    void SetCurrentAlpha(float alpha) override;
    virtual Color Tint() const { return engine::kWhite; }

private:
    std::string spriteAnimation = "Idle";
};

/// A screen with several animations, which is shown with the one that it had last.
class JX_CutSceneScreenWithSpriteWithMultipleAtlas : public JX_CutSceneScreen {
public:
    static void Describe(engine::Schema<JX_CutSceneScreenWithSpriteWithMultipleAtlas>& schema);

    void Reset() override;
    void Play(std::string_view animation);
    void SetFrozen(bool frozen);

protected:
    void SetDrawn(bool drawn) override;
    void SetCurrentAlpha(float alpha) override;

private:
    std::string spriteAnimation = "Idle";
    std::string currentAnimation;
};

/// Sparkles in the world's ink that keep to the Zezo.
class JX_CutSceneTutorialParticles : public JX_CutSceneScreenWithSprite {
public:
    void UpdateLogic() override;

private:
    Color Tint() const override;
};
