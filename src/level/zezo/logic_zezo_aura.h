#pragma once

#include "framework/logic/logic.h"
#include "terrain/terrain_color.h"

class JX_GraphicsSpriteWithMultipleAtlas;

/// The glow behind the Zezo, which fades to the colour of the ink in hand.
class JX_LogicZezoAura : public JX_Logic {
public:
    static inline Ref<JX_LogicZezoAura> Instance;

    static void Describe(engine::Schema<JX_LogicZezoAura>& schema);

    void OnCreate() override;
    void UpdateLogic() override;

    void SetColor(TerrainColor color);
    void ForceToTargetColor();
    Color GetAuraColor() const { return currentColor; }
    void SetAuraColor(Color color);
    void SetAuraBurningColor(Color color);

private:
    float changeColorSpeed = 1;  // per channel and second
    Color currentColor = engine::kWhite;
    Color targetColor = engine::kWhite;
    Ref<JX_GraphicsSpriteWithMultipleAtlas> sprite;
};
