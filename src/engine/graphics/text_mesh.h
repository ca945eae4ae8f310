#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/anchor.h"
#include "engine/graphics/font.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

namespace engine {

ENGINE_ENUM(TextAlignment, Left, Center, Right);

/// Lines of UTF-8 text in its material's colour. Glyphs are made for the size at which they reach the screen.
class TextMesh : public Renderer {
public:
    static void Describe(Schema<TextMesh>& schema);

    const std::string& Text() const { return text; }
    void SetText(std::string_view value) { Change(text, value); }
    /// The font "Standard" unless another is set.
    const FontPtr& GetFont();
    void SetFont(const FontPtr& value) { Change(font, value); }
    /// An em is the font size times the character size, in local units.
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { Change(fontSize, value); }
    float CharacterSize() const { return characterSize; }
    void SetCharacterSize(float value) { Change(characterSize, value); }
    /// The point of the text's bounds that lies on the object.
    Anchor GetAnchor() const { return anchor; }
    void SetAnchor(Anchor value) { Change(anchor, value); }
    void SetAlignment(TextAlignment value) { Change(alignment, value); }

    /// As wide as the longest line and as high as all lines; a point when there is no text.
    Bounds LocalBounds() override;
    /// What the glyphs cover as drawn, the outline included, which may pass the bounds a little. For checking where
    /// a text lands; the drawing needs none of it.
    Bounds InkBounds();
    void Submit(DrawList& list) override;

private:
    struct Letter {
        char32_t character;
        Vec2 pen;  // ems from the centre of the text
    };

    template <class T, class Value>
    void Change(T& field, const Value& value) {
        if (field == value) return;
        field = value;
        isLaidOut = false;
    }

    MaterialPtr PlainMaterial() override { return GetFont()->GetMaterial(); }
    void LayOut();
    float LayOutLine(std::string_view line, float baseline);
    void BuildGlyphs(Mesh& mesh, int spread);

    std::string text;
    FontPtr font;
    float fontSize = 16;
    float characterSize = 1;
    float lineSpacing = 1;
    float maxWidth = 0;  // a wider text shrinks to fit; 0 for no limit
    Anchor anchor = Anchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    std::optional<Color> outline;
    float outlineWidth = 0.08f;  // ems
    std::optional<Color> shadow;
    Vec2 shadowOffset{0.04f, -0.06f};  // ems

    bool isLaidOut = false;
    std::vector<Letter> letters;
    float em = 0;  // local units
    Bounds bounds;

    int pixelsPerEm = 0;  // of the meshes; 0 when they are out of date
    int glyphGeneration = 0;
    Mesh fillMesh;
    Mesh outlineMesh;
};

}  // namespace engine
