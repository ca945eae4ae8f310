/*
 * Checks sprite animation, the sprite's lag behind its body, and the effects of AnimatedUV. Create
 * loads a small level around one component, and the tests then set fields or call methods, step
 * frames and read the frame number, texture offset, colour or pose. The expected values rest on 60
 * steps to a second. Several tests pause the world in between, because animation and scrolling
 * must stand still then.
 */
#include "engine/graphics/material.h"
#include "framework/graphics/animated_uv.h"
#include "framework/graphics/graphics_displacement_controller.h"
#include "framework/graphics/graphics_sprite.h"
#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/messages.h"
#include "framework/three_rooms_test.h"

namespace {

class Graphics : public ThreeRoomsTest {
protected:
    // Writes a scene with one object that carries the renderer, a T with the given fields and a
    // JX_Logic, loads it and returns the T. Finish with one component before creating the next,
    // since each call changes the scene.
    template <class T>
    Ref<T> Create(const std::string& renderer, const std::string& fields = "") {
        // The number keeps the names apart. With the same name again, the wait for the scene below
        // would be over before the new one had loaded.
        const std::string name = fmt::format("Made{}", ++made);
        AddFile("scenes/" + name + ".yaml",
                fmt::format("objects: [{{template: Level}}, {{template: ThreeRooms.Ground}}, "
                            "{{name: Made, components: {{{}: {{atlas: zezo/zezo}}, {}: {{{}}}, JX_Logic: {{}}}}}}]",
                            renderer, engine::TypeName<T>(), fields));
        World().LoadLevel(name, false);
        Play("until scene " + name);
        return Get<T>("Made");
    }

    int made = 0;
};

TEST_F(Graphics, AskingAgainLetsASingleSpriteRunOnButRestartsAMultiAtlasOne) {
    const auto frameAfterAskingTwice = [this](Ref<GraphicsAnimation> sprite) {
        sprite->SetAnimation("Idle");
        Step(30);
        // Asks for the animation that is already playing. The single sprite must keep its frame,
        // while the one with several atlases goes back to 0.
        sprite->SetAnimation("Idle", false);
        return sprite->GetCurrentFrame();
    };
    const auto single = Create<JX_GraphicsSprite>("Sprite");
    EXPECT_GT(frameAfterAskingTwice(single), 0);
    EXPECT_TRUE(single->GetSprite()->mirrored);
    EXPECT_EQ(frameAfterAskingTwice(Create<JX_GraphicsSpriteWithMultipleAtlas>("MultiAtlasSprite")), 0);
}

TEST_F(Graphics, AnAnimationIsDoneWhenItEndsOrIsMissingAndWaitsOutAPause) {
    const auto check = [this](Ref<GraphicsAnimation> sprite) {
        sprite->SetAnimation("Idle");
        // Starting from the last frame leaves only its own time to run, which 30 steps cover. The
        // same 30 steps in a pause must not finish it.
        sprite->SetLastFrame();
        World().Pause();
        Step(30);
        EXPECT_FALSE(sprite->IsAnimationDone());
        World().Unpause();
        Step(30);
        EXPECT_TRUE(sprite->IsAnimationDone());

        sprite->SetAnimation("Idle");
        EXPECT_FALSE(sprite->IsAnimationDone());
        // An unknown name counts as done, so waiting for its end cannot hang, but the name of the
        // current animation stays as it was.
        sprite->SetAnimation("NoSuchAnimation");
        EXPECT_TRUE(sprite->IsAnimationDone());
        EXPECT_EQ(sprite->GetCurrentAnimation(), "Idle");
    };
    check(Create<JX_GraphicsSprite>("Sprite"));
    check(Create<JX_GraphicsSpriteWithMultipleAtlas>("MultiAtlasSprite"));
}

TEST_F(Graphics, ASpriteLagsBehindAStepUpAndCatchesUp) {
    const auto body = World().GetZezo()->GetZezoPhysics();
    const auto sprite = engine::CreateObject("Sprite")->AddComponent<JX_GraphicsComponent>();
    JX_GraphicsDisplacementController controller;
    controller.Initialize(body, sprite);
    // Updates only the controller, not the world, so the body stays put while the sprite catches
    // up. Successive calls carry on from each other.
    const auto lagAfter = [&](int steps) {
        while (steps-- > 0) controller.UpdateDisplacement();
        return body->Owner().LocalPosition().y - controller.GetSpritePosition().y;
    };
    Step(30);
    lagAfter(1);
    controller.Reset();

    body->Owner().Move({0, 3, 0});
    // One update closes 0.48 of the 3 units and leaves 2.52. Even after 60 more a small rest of
    // about 0.2 remains.
    EXPECT_NEAR(lagAfter(1), 2.52f, 0.01f);
    EXPECT_NEAR(lagAfter(60), 0.2f, 0.1f);
}

TEST_F(Graphics, ScrollingWrapsAndStopsInAPause) {
    const auto uv = Create<AnimatedUV>("Sprite", "ANIMATINGUV: true, uvAnimationRate: [0.5, 0]");
    const auto material = uv->GetComponent<engine::Renderer>()->SharedMaterial();
    // At 0.5 a second this scrolls about 1.24, of which the whole turn is dropped; the offset runs
    // backwards, hence -0.25. Were the pause ignored, the 30 steps after it would add another
    // quarter.
    Step(149);
    World().Pause();
    Step(30);
    EXPECT_NEAR(material->TextureOffset().x, -0.25f, 0.01f);
    EXPECT_EQ(material->TextureOffset().y, 0);
}

TEST_F(Graphics, FadesRunOnceAndRearmThemselves) {
    const auto uv = Create<AnimatedUV>("Sprite", "timeToFade: 1, timeToReach: 0.5");
    const auto alpha = [&] { return uv->GetComponent<engine::Renderer>()->GetColor().a; };
    for (int round = 0; round < 2; ++round) {
        uv->ELIMINATEALPHA = true;
        Step(30);
        // Initialising in the middle of a fade must not disturb it: alpha is at 0.5 after half of
        // the second and still gets to 0.
        uv->Owner().Send(msg::Initialize);
        EXPECT_NEAR(alpha(), 0.5f, 0.02f);
        Step(60);
        EXPECT_NEAR(alpha(), 0, 0.02f);

        uv->ELIMINATEALPHA = false;
        uv->GIVEALPHA = true;
        // Fading in takes timeToReach, half a second or 30 steps, and two more are allowed for.
        // GIVEALPHA then clears itself, and the second round shows that both fades can run again.
        Step(32);
        EXPECT_NEAR(alpha(), 1, 0.04f);
        EXPECT_FALSE(uv->GIVEALPHA);
    }
}

TEST_F(Graphics, SwingsPulsesAndFlickersBetweenTheirLimits) {
    const auto uv = Create<AnimatedUV>("Sprite",
                                       "ROTATINGX: true, minAngle: 10, maxAngle: 30, speedRotX: 50, "
                                       "SCALING: true, targetScale: 0.8, scalingMagnitude: 5, ALPHAFLASHING: true, "
                                       "upAndDown: true, timeBetweenFlashes: 0, maxAlphaSupression: 0.25");
    // Angle, scale and alpha share one vector, so a single min and max follow all three. The start
    // values lie outside the ranges, so the first frame replaces them.
    Vec3 lowest(1000), highest(0);
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const Vec3 now(uv->Owner().LocalEulerAngles().x, uv->Owner().LocalScale().x,
                       uv->GetComponent<engine::Renderer>()->GetColor().a);
        lowest = glm::min(lowest, now);
        highest = glm::max(highest, now);
    }
    EXPECT_TRUE(engine::Near(lowest, Vec3(10, 0.8f, 0.25f)));
    // The scale swings as far above 1 as targetScale lies below it, so 0.8 gives 1.2. At 50
    // degrees a second the 120 frames cover 100 degrees, enough to cross the 20 between the angle
    // limits several times.
    EXPECT_TRUE(engine::Near(highest, Vec3(30, 1.2f, 1)));
}

}  // namespace
