/*
 * Moves the world past a runner who stays in place. Each update turns the frame time into one
 * distance, which shifts scenery, ground and drifters and is paid out as points. Once obstacles
 * are switched on, it moves them as well and measures the gap to the next pattern.
 * InitializeValues and Initialize must come before the first update, and Reset returns everything
 * to the positions noted in Initialize.
 */
#include "minigames/crawlaggar/mini_game_crawlaggar_screens_manager.h"

#include "engine/graphics/renderer.h"
#include "minigames/mini_game_controller.h"

using obstacles::TDifficulty;

namespace {

constexpr float kScreenWidth = 480;
constexpr float kFirstScreenX = -20;

constexpr float kFarSpeedFactor = 0.5f;
constexpr float kNearSpeedFactor = 1.5f;
constexpr float kComebackX = 700;
constexpr float kComebackSeconds = 3;

// Measured from the start of one pattern to the start of the next, so the slots use part of it:
// five slots would span 400 units and leave 900 to the next pattern.
constexpr float kPatternSpacing = 1300;
constexpr float kSlotSpacing = 100;
constexpr Vec3 kBottomPosition{500, -57, -6.5f};
constexpr Vec3 kTopPosition{500, 35, -6.5f};
constexpr Vec3 kSpikesPosition{500, -67, -6.5f};

}  // namespace

void JX_MiniGameCrawLaggarScreensManager::Describe(engine::Schema<JX_MiniGameCrawLaggarScreensManager>& schema) {
    using Self = JX_MiniGameCrawLaggarScreensManager;
    schema.Extends<JX_Logic>()
        .Required("mPlayer", &Self::mPlayer)
        .Required("screens", &Self::screens)
        .Required("terrains", &Self::terrains)
        .Required("mBox", &Self::mBox)
        .Required("mSpikes", &Self::mSpikes)
        .Required("mCoins", &Self::mCoins);
}

void JX_MiniGameCrawLaggarScreensManager::InitializeValues(float velocity, float timerChangeDifficulty,
                                                           int coinSequenceFrequency) {
    mVelocity = velocity;
    mTimerChangeDifficulty = timerChangeDifficulty;
    CoinSequenceFrequency = coinSequenceFrequency;
}

void JX_MiniGameCrawLaggarScreensManager::Initialize() {
    // A second pass would fill the lists twice, and each screen would then move twice a frame.
    if (IsInitialized()) return;
    JX_Logic::Initialize();
    boxes.Create(mBox);
    spikes.Create(mSpikes);
    coins.Create(mCoins);
    CollectScreens();
    CollectDrifters();
}

void JX_MiniGameCrawLaggarScreensManager::CollectScreens() {
    // Scenery and ground are paired by index. With unequal counts the list stays empty, and
    // neither of them scrolls.
    if (screens->ChildCount() != terrains->ChildCount()) {
        return engine::LogError("[ MiniGame Crawlaggar ] : ERROR, no hay el mismo número de screens que de terrenos");
    }
    for (int i = 0; i < screens->ChildCount(); ++i) {
        const Ref<Object> scenery = screens->Child(i);
        // Screens stand side by side, each keeping the offset its scenery already had: the third,
        // with no offset, starts at -20 + 960 = 940.
        mScreensList.push_back({scenery, terrains->Child(i), kFirstScreenX + kScreenWidth * i + scenery->Position().x});
    }
}

void JX_MiniGameCrawLaggarScreensManager::CollectDrifters() {
    for (const auto tag : {"MinigameCrawlaggarNube", "MinigameCrawlaggarMountain"}) {
        for (const auto object : engine::FindAllWithTag(tag)) {
            // The position is noted before any scrolling, as Reset has nothing else to go back to.
            drifters.push_back({object->GetComponent<engine::Renderer>(), object->Position()});
        }
    }
}

void JX_MiniGameCrawLaggarScreensManager::Reset() {
    JX_Logic::Reset();
    for (const TScreenInfo& screen : mScreensList) MoveScreen(screen, screen.startX);
    for (const Drifter& drifter : drifters) {
        drifter.renderer->Owner().SetPosition(drifter.start);
        drifter.renderer->SetEnabled(true);
    }
    for (ObstaclePool* pool : {&boxes, &spikes, &coins}) pool->FreeAll();
    mSpawnObstacles = false;
    mCurrentDifficulty = TDifficulty::PIECE_OF_CAKE;
    mCurrentTimerDifficulty = mCurrentTimerRespawnMovingObject = mDistanceSequencebegin = unpaidDistance = 0;
    mRound = 1;  // the empty run-up
}

void JX_MiniGameCrawLaggarScreensManager::UpdateScreenManager() {
    const float distance = engine::DeltaTime() * mVelocity;
    ScrollDrifters(distance);
    ScrollScreens(distance);
    // Until this is switched on, the gap and the difficulty timer stand still as well.
    if (mSpawnObstacles) UpdateObstacles(distance);
    // A frame pays whole points only, and keeps the rest for the next one, so that a fast display scores as much as a
    // slow one.
    unpaidDistance += distance;
    // At 3.5 units a frame, the first frame pays 3 and the second, with the half carried over,
    // pays 4.
    const int points = static_cast<int>(unpaidDistance);
    unpaidDistance -= static_cast<float>(points);
    JX_MiniGameController::Instance->SetPuntuationWithoutMultiplier(points);
}

void JX_MiniGameCrawLaggarScreensManager::MoveScreen(const TScreenInfo& screen, float x) {
    screen.mScreen->SetX(x);
    screen.mTerrain->SetX(x);
}

void JX_MiniGameCrawLaggarScreensManager::ScrollScreens(float distance) {
    const float lap = kScreenWidth * static_cast<float>(mScreensList.size());
    for (const TScreenInfo& screen : mScreensList) {
        const float x = screen.mScreen->Position().x;
        const bool hasLeftView = mPlayer->Position().x > x + kScreenWidth;
        // The lap is added to the moved position, instead of setting a fixed x, so the seams stay
        // closed. With four screens, one at -500 goes to 1420, less the frame's distance.
        MoveScreen(screen, x - distance + (hasLeftView ? lap : 0));
    }
}

void JX_MiniGameCrawLaggarScreensManager::ScrollDrifters(float distance) {
    mCurrentTimerRespawnMovingObject += engine::DeltaTime();
    const Vec3 runner = mPlayer->Position();
    for (const Drifter& drifter : drifters) {
        engine::Renderer& renderer = *drifter.renderer;
        Object& object = renderer.Owner();
        if (renderer.IsEnabled()) {
            // A larger z than the runner's counts as farther away. While the ground moves 10
            // units, far things move 5 and the others 15, which gives depth.
            object.Move({-distance * (object.Position().z > runner.z ? kFarSpeedFactor : kNearSpeedFactor), 0, 0});
            renderer.SetEnabled(runner.x <= object.Position().x + renderer.WorldBounds().Size().x);
        } else if (mCurrentTimerRespawnMovingObject > kComebackSeconds) {
            // All drifters share this timer, so of two that are hidden, the first in the list
            // returns and the other waits three seconds more. It also runs while none are hidden,
            // so a return can follow at once.
            mCurrentTimerRespawnMovingObject = 0;
            object.SetX(kComebackX);
            renderer.SetEnabled(true);
        }
    }
}

void JX_MiniGameCrawLaggarScreensManager::UpdateObstacles(float distance) {
    // Obstacles move before a pattern is placed, so that new ones aren't shifted in the frame in
    // which they appear.
    for (ObstaclePool* pool : {&boxes, &spikes, &coins}) pool->Scroll(distance, mPlayer->Position().x);
    // The pattern comes in the frame after the gap has filled, so 1300 is the least spacing,
    // exceeded by up to two frames' travel.
    if (mDistanceSequencebegin < kPatternSpacing) {
        mDistanceSequencebegin += distance;
        mCurrentTimerDifficulty += engine::DeltaTime();
        return;
    }

    mDistanceSequencebegin = 0;
    // Difficulty rises only as a pattern is due, one level at a time, and stops at PROFESSIONAL.
    // The cast needs the levels to be numbered without gaps.
    if (mCurrentTimerDifficulty > mTimerChangeDifficulty && mCurrentDifficulty != TDifficulty::PROFESSIONAL) {
        mCurrentTimerDifficulty = 0;
        mCurrentDifficulty = static_cast<TDifficulty>(static_cast<int>(mCurrentDifficulty) + 1);
    }
    PlacePattern(GenerateCombination());
}

const obstacles::Pattern& JX_MiniGameCrawLaggarScreensManager::GenerateCombination() {
    ++mRound;
    // Zero is ruled out first, as a remainder by zero is undefined. The count starts at 1 and has
    // just gone up, so with a frequency of 3 the second pattern is the first of coins.
    const bool isCoinRound = CoinSequenceFrequency > 0 && mRound % CoinSequenceFrequency == 0;
    return isCoinRound ? obstacles::DrawCoinPattern() : obstacles::DrawPattern(mCurrentDifficulty);
}

void JX_MiniGameCrawLaggarScreensManager::PlacePattern(const obstacles::Pattern& pattern) {
    using enum obstacles::Slot;
    Vec3 offset;
    // SB and SC fill a slot twice, with spikes below and a box or coin above. A slot that matches
    // no test stays empty but still takes its 100 units, so the third slot is always at x 700.
    for (const obstacles::Slot slot : pattern) {
        if (slot == BD) boxes.Place(offset + kBottomPosition);
        if (slot == BU || slot == SB) boxes.Place(offset + kTopPosition);
        if (slot == CD) coins.Place(offset + kBottomPosition);
        if (slot == CU || slot == SC) coins.Place(offset + kTopPosition);
        if (slot == S || slot == SB || slot == SC) spikes.Place(offset + kSpikesPosition);
        offset.x += kSlotSpacing;
    }
}
