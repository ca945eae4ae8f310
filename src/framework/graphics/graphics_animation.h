#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "framework/graphics/graphics_component.h"

/// What both kinds of sprite component share: animations played by name, facing either way.
class GraphicsAnimation : public JX_GraphicsComponent {
public:
    static void Describe(engine::Schema<GraphicsAnimation>& schema);

    virtual void PreReset() { animationDone = false; }
    void Reset() override;

    /// An animation that the sprite lacks counts as done at once, so that whoever waits for it moves on.
    void SetAnimation(std::string_view animation, bool isLookingRight = true, bool loopReverse = false);
    void SetNextAnimation();
    bool IsAnimationDone() const { return animationDone; }
    /// Empty when there is none.
    std::string_view GetCurrentAnimation() const;

    int GetCurrentFrame() const;
    /// Ignores a frame that the current animation lacks.
    void SetFrame(int frame);
    void SetRandomFrame();
    void SetLastFrame() { SetFrame(GetFrameCount() - 1); }

    /// Plays `defaultAnimation` at every reset.
    bool playAnimOnStart = false;
    std::string defaultAnimation;

protected:
    void AnimationDone() { animationDone = true; }

    /// The sprite that shows the current animation, if there is one.
    virtual Ref<engine::Sprite> CurrentSprite() const = 0;

private:
    /// False when there is no such animation.
    virtual bool Play(std::string_view animation, engine::PlayDirection direction) = 0;
    virtual std::string NextAnimation() const = 0;
    int GetFrameCount() const;

    bool animationDone = false;
};
