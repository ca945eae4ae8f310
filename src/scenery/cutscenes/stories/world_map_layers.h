#pragma once

#include <array>

#include "engine/engine.h"

class JX_MenuBackground;

/// The layers of a map of the five worlds, over each of which the Void may lie.
struct WorldMapLayers {
    static void Describe(engine::Schema<WorldMapLayers>& schema);

    /// As it is in the challenge mode.
    void ShowBlotted() const;

    Ref<JX_MenuBackground> worldsWithVoidGeneral;
    Ref<JX_MenuBackground> worldsWithVoidOnlyNormal;
    Ref<JX_MenuBackground> challengeBackground;
    std::array<Ref<JX_MenuBackground>, 5> worldsWithVoid;
};
