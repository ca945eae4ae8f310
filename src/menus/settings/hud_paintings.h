#pragma once

#include "hud/elements/hud_element_textured.h"

/// A translucent layer the size of a room, for paint that has been drawn into a texture.
class JX_HudPaintings : public JX_HudElementTextured {
public:
    static void Describe(engine::Schema<JX_HudPaintings>& schema);

    void Initialize() override;
    void SetScale() override;

private:
    float alphaValue = 0;
};
