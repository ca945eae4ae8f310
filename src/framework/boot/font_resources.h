#pragma once

#include "engine/engine.h"
#include "engine/graphics/font.h"
#include "engine/graphics/material.h"

/// The font of one language, held by a template that the text manager reads.
class JX_FontResources : public engine::Component {
public:
    static void Describe(engine::Schema<JX_FontResources>& schema) {
        schema.Required("NormalFont", &JX_FontResources::NormalFont)
            .Field("NormalMaterial", &JX_FontResources::NormalMaterial);
    }

    engine::FontPtr NormalFont;
    /// None for the font's own.
    engine::MaterialPtr NormalMaterial;
};
