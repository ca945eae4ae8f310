#pragma once

#include <vector>

#include "engine/engine.h"
#include "terrain/terrain_color.h"

class JX_LogicBackgorund;
class JX_Quad;
class JX_Screen;

/// Knows the level's background creatures, each of which swallows the paint of one colour.
class JX_LogicBackgorundManager {
public:
    void InitializeLevel();
    void Reset() { hasActivatedBackGorund = hasActivatedBackGorundLastFrame = false; }
    void UpdateBackgorunds();

    /// Whether a creature takes the stamp, which is then not painted.
    bool CheckBackgorunds(TerrainColor paintingColor, const JX_Quad& paintQuad);
    /// Lets the creatures of a room that has come into view swallow the paint that lies in it.
    void RemovePossiblePaintings(Ref<JX_Screen> newScreen);
    bool HasActivatedBackGorundsLastFrame() const { return hasActivatedBackGorundLastFrame; }

private:
    std::vector<Ref<JX_LogicBackgorund>> levelBackgorunds;
    bool hasActivatedBackGorund = false;  // since the brush last touched paintable ground
    bool hasActivatedBackGorundLastFrame = false;
};
