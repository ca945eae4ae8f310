/*
 * Tests the drawing components through scenes written in YAML: animation, materials, the camera
 * and clicks, along with the refusal of bad data. Expected values follow from the 400 × 300
 * display and the time stepped. The pointer tests replace the fixture's empty Poll, so a drag is
 * state that the next frames read as input.
 */
#include "engine/graphics/animation.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_test.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/overlay.h"

namespace {

using engine::MeshRenderer;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(GraphicsTest, KeyframesPlayEitherWayAndStopAtTheEnds) {
    AddTemplates(R"(Hatch:
      components:
        Animation:
          clips:
            - {name: Open, tracks: [{object: Leaf, smooth: false, y: [[0, 0], [1, 10], [2, 50]]}]}
            - {name: Spin, loop: true, tracks: [{smooth: false, rotation: [[0, 0], [1, 360]]}]}
      children: [{name: Leaf, at: [7, 0]}]
    )");
    LoadScene("objects: [{template: Hatch}]");
    const auto door = Get<engine::Animation>("Hatch");
    const Ref<Object> leaf = engine::Find("Leaf");

    EXPECT_FALSE(door->Play("Shut"));
    door->Play("Open");
    Step(6, 0.25);
    // After 1.5 s the leaf is halfway between the keys 10 and 50, so y is 30. The track has no x,
    // which stays at 7.
    EXPECT_EQ(leaf->LocalPosition(), Vec3(7, 30, 0));

    door->SetSpeed(-2);
    // Time runs back from 1.5 s at double speed: two steps of 0.25 s take off 1 s and leave 0.5 s,
    // where y is 5. The next two would reach -0.5 s, so the clip stops at 0.
    door->Play("Open");
    Step(2, 0.25);
    EXPECT_NEAR(leaf->LocalPosition().y, 5, 1e-3f) << "a clip that is playing turns round where it is";
    Step(2, 0.25);
    EXPECT_FALSE(door->IsPlaying());
    EXPECT_EQ(leaf->LocalPosition().y, 0);

    door->SetSpeed(1);
    door->Play("Spin");
    // From 0.75 s, half a second more gives 1.25 s, which the loop wraps to 0.25 s, a quarter of
    // 360 degrees. The track names no object, so it turns the owner.
    door->SetTime(0.75f);
    Step(2, 0.25);
    EXPECT_TRUE(door->IsPlaying());
    EXPECT_NEAR(door->Owner().EulerAngles().z, 90, 1e-2f);
}

TEST_F(GraphicsTest, AMaterialIsSharedUntilARendererAsksForItsOwn) {
    AddFile("materials/test.yaml", "Rust: {color: [1, 0, 0], picture: pair}");
    AddTemplates("Tin: {components: {MeshRenderer: {material: Rust}}}");
    LoadScene("objects: [{template: Tin, name: A}, {template: Tin, name: B}]");
    const auto a = Get<MeshRenderer>("A");
    const auto b = Get<MeshRenderer>("B");

    a->SharedMaterial()->SetAlpha(0.5f);
    EXPECT_EQ(b->GetColor(), Color(1, 0, 0, 0.5f));
    // From here A has a material of its own, so the white set next must not reach B. Asking again
    // returns the same one, and it keeps the picture of the material it came from.
    const engine::MaterialPtr own = a->OwnMaterial();
    a->SetColor(engine::kWhite);
    EXPECT_EQ(a->OwnMaterial(), own);
    EXPECT_EQ(b->GetColor(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(own->GetTexture()->ColorAt(1, 0), Color(0, 1, 0));
}

TEST_F(GraphicsTest, RefusesBadDrawingDataByName) {
    // The clip asks for a frame, but the file defines none. The blank first line of the shader
    // proves that the line number is really counted.
    AddFile("art/torn.sprite", "scale 1\npage pair 2 1\nclip Idle 10 loop 1 1 0\n");
    AddFile("shaders/Odd.glsl", "\nuniform mat4 turn;\n");
    const std::pair<std::string, std::string> cases[] = {
        {"MeshRenderer: {picture: nowhere}", "nowhere"},
        {"MeshRenderer: {material: {_Colour: [1, 1, 1]}}", "_Colour"},
        {"MeshRenderer: {mesh: {vertices: [[0, 0], [1, 1]], triangles: [0, 1, 2]}}", "triangle"},
        {"MeshRenderer: {shader: Odd}", "Odd.glsl:2"},
        {"Sprite: {atlas: torn}", "torn.sprite:3"},
        {"Animation: {clips: [{name: A, tracks: [{x: [[1, 0], [0, 0]]}]}]}", "order of time"}};
    int scene = 0;
    for (const auto& [component, complaint] : cases) {
        LoadScene("objects: [{name: Bad, components: {" + component + "}}]", std::to_string(++scene));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(complaint))) << component;
    }
}

TEST_F(GraphicsTest, ACameraConvertsPointsThroughItsViewport) {
    LoadScene(
        "objects: [{name: Eye, at: [10, 20, -12], components: {Camera: {size: 30, viewport: [0.5, 0, 0.5, 1]}}}]");
    const auto camera = Get<engine::Camera>("Eye");
    // Size is half the height in world units, so 60 units fill 300 pixels, 5 pixels each. The
    // viewport is the right half, centred on pixel (300, 150), and its top left corner is 20 units
    // left of the eye and 30 above: (-10, 50). The other way, (20, 5) is 10 right and 15 below,
    // which gives (350, 75).
    EXPECT_TRUE(engine::Near(camera->ScreenToWorld({200, 300}), Vec3(-10, 50, -12)));
    EXPECT_TRUE(engine::Near(camera->WorldToScreen({20, 5, 3}), Vec2(350, 75)));
}

struct Clicker : engine::Component {
    void OnClick() override { ++clicks; }
    void OnOverlay(engine::Overlay& overlay) override { presses += overlay.Button({0, 0, 100, 50}, nullptr); }

    int clicks = 0;
    int presses = 0;
};

class PointerTest : public GraphicsTest {
protected:
    // Presses at the first point and releases at the second, with two frames in each state. The
    // pointer jumps in the same frame as the release.
    void Drag(Vec2 from, Vec2 to) {
        for (const bool down : {true, false}) {
            pointer = down ? from : to;
            isDown = down;
            Step(2);
        }
    }

private:
    void Poll(engine::Input& input) override {
        input.SetPointerPosition(pointer);
        input.SetKey(engine::Key::Pointer, isDown);
    }

    Vec2 pointer;
    bool isDown = false;
};

TEST_F(PointerTest, AClickMustBeginAndEndOnItsObjectOrButton) {
    LoadScene(R"(objects:
      - {name: Eye, at: [0, 0, -12], components: {Camera: {size: 150}}}
      - {name: Box, components: {MeshRenderer: {size: [40, 40]}}}
    )");
    const auto clicker = engine::Find("Box")->AddComponent<Clicker>();
    // With size 150 a unit is one pixel, so the box covers 180 to 220 across and 130 to 170 up.
    // The pointer counts y from the bottom and the overlay from the top, so 260 is 40 down, inside
    // the button's 50.
    const Vec2 onBox(215, 165);
    const Vec2 onButton(90, 260);

    Drag(onBox, onButton);
    Drag(onButton, onBox);
    EXPECT_EQ(clicker->clicks + clicker->presses, 0);
    Drag(onBox, onBox);
    EXPECT_EQ(clicker->clicks, 1);
    Drag(onButton, onButton);
    EXPECT_EQ(clicker->presses, 1);
}

}  // namespace
