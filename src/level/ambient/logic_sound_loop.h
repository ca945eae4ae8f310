/*
 * Declares a component that holds a sound's name and replays it through one helper, shared by
 * reset and update.
 */
#pragma once

#include <string>

#include "framework/logic/logic.h"

/// Keeps its object's sound playing.
class JX_LogicSoundLoop : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicSoundLoop>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;

private:
    void Play() const { PlayFx(soundName, ignorePosition, /*fadeIn=*/true); }

    bool ignorePosition = false;

    // Empty until Initialize copies the audio component's clip name.
    std::string soundName;
};
