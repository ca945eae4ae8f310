#pragma once

#include <string>

#include "engine/engine.h"

class JX_AudioComponent;

// Songs and voices need no template each: they exist wherever their clip does. Both of these give a new object that
// survives scene loads, or none when there is no such clip.

Ref<JX_AudioComponent> CreateSongObject(const std::string& clipName);
Ref<JX_AudioComponent> CreateVoiceObject(const std::string& clipName);
