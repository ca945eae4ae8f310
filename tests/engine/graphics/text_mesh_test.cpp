/*
 * Measures a TextMesh through its world bounds alone: SizeOf sets the words and reads the size
 * straight back, so the layout may not wait for a frame to be drawn.
 */
#include "engine/graphics/text_mesh.h"

#include "engine/graphics/graphics_test.h"

namespace {

using engine::TextMesh;

class TextMeshTest : public GraphicsTest {
protected:
    Vec2 SizeOf(std::string_view words) {
        text->SetText(words);
        return text->WorldBounds().Size();
    }

    Ref<TextMesh> text = engine::CreateObject("Text")->AddComponent<TextMesh>();
};

TEST_F(TextMeshTest, BoundsFollowTheTextAtOnceWithNothingDrawn) {
    const Vec2 line = SizeOf("Moorland");
    EXPECT_GT(line.x, 4 * text->FontSize());
    // The trailing newline opens a third, empty line, and the widest line alone sets the width.
    EXPECT_EQ(SizeOf("ink\nMoorland\n"), Vec2(line.x, 3 * line.y));
    EXPECT_EQ(SizeOf(""), Vec2());
    EXPECT_LT(SizeOf("iiii").x, SizeOf("MMMM").x / 2);

    text->SetCharacterSize(2);
    text->Owner().SetLocalScale(Vec3(2));
    text->SetAnchor(engine::Anchor::UpperRight);
    // Character size 2 times object scale 2 gives the factor 4.
    EXPECT_EQ(SizeOf("Moorland"), line * 4.0f);
    EXPECT_EQ(text->WorldBounds().max, Vec3());
}

TEST_F(TextMeshTest, EveryScriptFindsAFaceAndBrokenTextDoesNoHarm) {
    for (const char32_t character : std::u32string(U"ñłЖあ墨한")) EXPECT_TRUE(text->GetFont()->Has(character));
    EXPECT_NEAR(SizeOf("あ墨").x, 2 * text->FontSize(), 0.1f);
    // The string breaks off after two bytes of a three-byte UTF-8 character, and the fragment must
    // still take up room.
    EXPECT_GT(SizeOf("ab\xe3\x81").x, SizeOf("ab").x);
}

TEST_F(TextMeshTest, ShrinksToItsWidthButNeverGrows) {
    LoadScene("objects: [{name: Tag, components: {TextMesh: {maxWidth: 60}}}]");
    text = Get<TextMesh>("Tag");
    EXPECT_FLOAT_EQ(SizeOf("Einstellungen speichern").x, 60);
    EXPECT_LT(SizeOf("OK").x, 30);
}

}  // namespace
