/*
 * Declares a logic object that holds a sprite and an animation name; GetAnimation returns the
 * stored name by reference, so copy it if it must outlast a later change.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/logic/logic.h"

class JX_GraphicsSprite;

/// The animated picture of a level's button.
class JX_HudButtonLoadLevelAnimations : public JX_Logic {
public:
    void Initialize() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;

    void ChangeAnimation(std::string_view name, bool randomize);
    void DisableAnimation();
    bool IsAnimationDone() const;
    const std::string& GetAnimation() const { return mAnimationToPlay; }

private:
    Ref<JX_GraphicsSprite> sprite;
    std::string mAnimationToPlay;
};
