/*
 * Plays small sprite clips step by step and checks which frame shows and when completion is
 * reported. The clips run at 10 frames a second, so a step of 0.1 s is one frame. The fixture
 * counts completions of the sprite Imp, and some tests put their own handler in its place or add
 * the same count to another sprite.
 */
#include "engine/graphics/graphics_test.h"
#include "engine/graphics/multi_atlas_sprite.h"
#include "engine/graphics/sprite_pump.h"

namespace {

using engine::PlayDirection;
using engine::Sprite;
using testing::ElementsAre;

class SpriteTest : public GraphicsTest {
protected:
    SpriteTest() {
        // The atlas has two frames, and a clip lists them by index. Frame() gives the position in
        // the clip, not that index, so it reaches 2 in a clip of three.
        const std::string frames = "scale 1\npage pair 2 1\nframe 0 0 0 1 1 0 0\nframe 0 1 0 1 1 0 0\n";
        AddFile("art/imp.sprite", frames + "clip Walk 10 loop 20 30 0 1 0\nclip Bite 10 once 20 30 0 1 1\n");
        AddFile("art/more.sprite", frames + "clip Sleep 10 once 20 30 0 1\n");
        LoadScene(R"(objects:
          - {name: Imp, components: {Sprite: {atlas: imp}}}
          - {name: Whole, components: {MultiAtlasSprite: {atlas: imp, clip: Walk}}}
          - name: Split
            components: {MultiAtlasSprite: }
            children: [{name: A, components: {Sprite: {atlas: imp}}}, {name: B, components: {Sprite: {atlas: more}}}]
        )");
        sprite = Get<Sprite>("Imp");
        sprite->onComplete = [this] { ++completions; };
    }

    std::vector<int> FramesOver(int steps, double seconds = 0.1) {
        std::vector<int> frames;
        for (; steps > 0; --steps) {
            Step(1, seconds);
            frames.push_back(sprite->Frame());
        }
        return frames;
    }

    Ref<Sprite> sprite;
    int completions = 0;
};

TEST_F(SpriteTest, ShowsEveryFrameHoweverLongTheStepsOrManyThePumps) {
    // A second pump must not make the sprite advance twice in a step.
    engine::CreateObject("Spare")->AddComponent<engine::SpritePump>();
    sprite->SetEnabled(false);
    sprite->Play("Walk");
    EXPECT_THAT(FramesOver(4, 0.05), ElementsAre(0, 1, 1, 2));
    // Each step is worth three frames but moves the clip by one, so none is skipped, and the time
    // left over is dropped.
    EXPECT_THAT(FramesOver(4, 0.3), ElementsAre(0, 1, 2, 0));
    EXPECT_THAT(FramesOver(2, 0.01), ElementsAre(0, 0)) << "the long steps left a debt";
    EXPECT_EQ(completions, 0);
}

TEST_F(SpriteTest, HoldsItsLastFrameAndCompletesOnceInEitherDirection) {
    sprite->Play("Bite", PlayDirection::Reverse);
    EXPECT_EQ(sprite->Frame(), 2);
    EXPECT_THAT(FramesOver(5), ElementsAre(1, 0, 0, 0, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sprite->ClipName(), "Bite");

    sprite->KeepPlaying("Bite");
    EXPECT_THAT(FramesOver(2), ElementsAre(1, 2));
    EXPECT_EQ(completions, 1) << "the last frame has not had its time";
    // The first of these steps gives frame 2 its full 0.1 s and completes the clip. Resuming a
    // finished clip must not complete it again, so the count stays at 2.
    Step(3, 0.1);
    sprite->Resume();
    Step(3, 0.1);
    EXPECT_EQ(completions, 2);
}

TEST_F(SpriteTest, PausesStopsAndRefusalsKeepTheFrame) {
    sprite->Play("Bite");
    Step(1, 0.1);
    sprite->Pause();
    EXPECT_FALSE(sprite->Play("Fly"));
    // True because Bite is already the clip, yet it stays paused. Frame 3 is beyond the last
    // position, 2, and is ignored.
    EXPECT_TRUE(sprite->KeepPlaying("Bite"));
    sprite->SetFrame(3);
    EXPECT_THAT(FramesOver(2), ElementsAre(1, 1));
    sprite->Resume();
    EXPECT_THAT(FramesOver(1), ElementsAre(2));
    // Stopped on its last frame before that frame's time is up, so the clip does not complete.
    sprite->Stop();
    EXPECT_THAT(FramesOver(2), ElementsAre(2, 2));
    EXPECT_EQ(completions, 0);
}

TEST_F(SpriteTest, ACompletionHandlerMayStartTheNextClip) {
    sprite->onComplete = [this] { sprite->Play("Walk"); };
    sprite->Play("Bite");
    // The third step ends Bite and calls the handler, and the same step already shows frame 0 of
    // Walk.
    EXPECT_THAT(FramesOver(5), ElementsAre(1, 2, 0, 1, 2));
}

TEST_F(SpriteTest, SizeAndMirroringLeaveTheTransformAlone) {
    sprite->SetWidth(50);
    sprite->mirrored = true;
    // Only the width changes; the height is still the clip's 30.
    EXPECT_EQ(sprite->WorldBounds().Size(), Vec3(50, 30, 0));
    EXPECT_EQ(sprite->Owner().LocalScale(), Vec3(1));
}

TEST_F(SpriteTest, AMultiAtlasSpriteShowsOnlyTheChildThatHasTheClip) {
    const auto split = Get<engine::MultiAtlasSprite>("Split");
    split->onComplete = [this] { ++completions; };
    split->Play("Bite");
    // Find passes over inactive objects, so a child that is switched off counts as not found.
    EXPECT_TRUE(engine::Find("A") && !engine::Find("B"));
    EXPECT_EQ(split->NextClipName(), "Sleep");
    split->Play("Sleep");
    EXPECT_TRUE(!engine::Find("A") && engine::Find("B"));
    // The order runs through the children's clips, Walk, Bite and Sleep, and wraps after the last.
    EXPECT_EQ(split->NextClipName(), "Walk");
    Step(6, 0.1);
    EXPECT_EQ(completions, 1);

    const Ref<Object> copy = engine::Instantiate(engine::Find("Whole"));
    // The copy must use the child that was copied with it and not build a second one.
    EXPECT_EQ(copy->ChildCount(), 1);
    EXPECT_EQ(copy->GetComponent<engine::MultiAtlasSprite>()->Current()->ClipName(), "Walk");
}

}  // namespace
