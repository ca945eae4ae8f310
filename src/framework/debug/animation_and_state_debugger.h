#pragma once

#include "engine/engine.h"
#include "engine/graphics/assets.h"

namespace engine {
class TextMesh;
}
class JX_GraphicsSprite;
class JX_PhysicsCharacter;

/// Floats the name and frame of a character's animation beside it.
class JX_AnimationAndStateDebugger : public engine::Component {
public:
    static void Describe(engine::Schema<JX_AnimationAndStateDebugger>& schema);

    void Initialize();
    void OnUpdate() override;

private:
    engine::FontPtr myFont;
    engine::MaterialPtr myFontMaterial;

    Ref<engine::TextMesh> text;
    Ref<JX_PhysicsCharacter> phys;
    Ref<JX_GraphicsSprite> sprite;
};
