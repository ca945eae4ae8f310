#pragma once

#include "framework/logic/logic.h"

class JX_GraphicsSprite;
class JX_LogicCheckPoint;
class JX_Quad;
class JX_Screen;
class JX_TerrainPainter;

/// A creature in a room's background that drinks all paint of one colour there. The paint flies to its mouth, the
/// first `JX_Node` among its children. Given a checkpoint, it drinks only until that has been reached and its wipe
/// is over, and then is gone.
class JX_LogicBackgorund : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicBackgorund>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;
    void AddRemovingQuad(Vec2 position, TerrainColor quadColor) override;

    /// Whether it would drink a stamp before that reaches the ground.
    bool Takes(TerrainColor paintingColor, const JX_Quad& paintQuad) const;
    void SwallowPaintInRoom();
    Ref<JX_Screen> GetScreen() const { return screen; }
    Ref<Object> GetErasePoint() const { return removePaintNode; }

private:
    bool IsInItsRoom(const JX_Quad& paintQuad) const;
    bool IsWithinReach(const JX_Quad& paintQuad) const;
    bool IsLeftBehind() const;
    bool HasBeenSentAway() const;

    TerrainColor color = TerrainColor::Blue;
    float zPosition = -4.5f;
    float removingPaintingsRadium = 5;  // from the mouth, where paint vanishes
    float reach = 0;                    // from the mouth, where it drinks; 0 is its whole room
    Ref<JX_LogicCheckPoint> untilCheckPoint;

    Ref<Object> removePaintNode;
    Ref<JX_GraphicsSprite> sprite;
    Ref<JX_Screen> screen;
    Ref<JX_TerrainPainter> terrainPainter;
    bool modifiedRemovingQuads = false;
};
