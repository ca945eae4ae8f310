#pragma once

#include <string>
#include <vector>

#include "framework/logic/logic_zezo_trigger.h"

class JX_GraphicsSprite;

/// Sets scenery going, once, when the Zezo walks in: a clip of its own sprite, or keyframes on another object, with the
/// sound that it carries and a rumble.
class JX_LogicZezoTriggerAnimation : public JX_LogicZezoTrigger {
public:
    static void Describe(engine::Schema<JX_LogicZezoTriggerAnimation>& schema);

    void Initialize() override;
    void Reset() override;
    void OnActivated() override;

private:
    void PlaySpriteClip();
    void PlayKeyframes(Object& scenery);

    bool haveToActivateAPackedAnimation = false;
    std::string animName;
    std::vector<Ref<Object>> packeds;
    std::string animationToPlay;
    bool ignorePositionForPlayingSound = true;
    bool doRumble = true;
    bool longRocks = false;
    float timeToRumbleDelay = 0.3f;  // seconds

    Ref<JX_GraphicsSprite> sprite;
    std::string soundToPlay;
    bool animDone = false;
    bool activatedOneTime = false;
};
