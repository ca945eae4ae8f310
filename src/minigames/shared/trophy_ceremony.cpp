/*
 * Counts a score up through the medal thresholds in a coroutine, filling a flag on the way, and
 * then shows the trophy for the best medal reached. SpawnTrophy stores the score and thresholds
 * that the routine, RaiseFlag and PresentTrophy read, so ShowResult needs an earlier SpawnTrophy
 * to have something to show. Hide stops the routine and both flashes, and SpawnTrophy calls it
 * first so that two counts cannot run together.
 */
#include "minigames/shared/trophy_ceremony.h"

#include "engine/graphics/animation.h"
#include "engine/graphics/mesh_renderer.h"
#include "framework/world/game_world_manager.h"
#include "minigames/shared/logic_trophy_animation.h"

namespace {

constexpr float kFlagHalfHeight = 42.5f;
constexpr float kFullFlagSeconds = 1;

}  // namespace

void TrophyCeremony::Describe(engine::Schema<TrophyCeremony>& schema) {
    using Self = TrophyCeremony;
    schema.Required("mAnimationTrophy", &Self::mAnimationTrophy)
        .Required("mTrophy", &Self::mTrophy)
        .Required("mTrophyAnimationFlash", &Self::mTrophyAnimationFlash)
        .Required("mTrophyAnimationMedal", &Self::mTrophyAnimationMedal)
        .Field("flagMeshes", &Self::flagMeshes)
        .Field("trophyMeshes", &Self::trophyMeshes);
}

void TrophyCeremony::OnCreate() {
    mInitialPosTrophyAnimation = mAnimationTrophy->Owner().LocalPosition();
}

void TrophyCeremony::OnUpdate() {
    // The world is paused under the finish screen, and steps no logic.
    if (mFinishMedalAnimations) return;
    mTrophyAnimationFlash->UpdateOutside();
    mTrophyAnimationMedal->UpdateOutside();
}

void TrophyCeremony::SpawnTrophy(float finalScore, const MedalPoints& points, float pointsPerSecond) {
    Hide();
    score = finalScore;
    medals = points;
    mFinishMedalAnimations = false;
    mAnimationTrophy->SetEnabled(true);
    StartRoutine(TrophyAnimation(pointsPerSecond));
}

engine::Routine TrophyCeremony::TrophyAnimation(float pointsPerSecond) {
    float counted = 0;
    for (int medal = 0; medal < kMedalCount; ++medal) {
        // A score short of this medal becomes the goal itself. With thresholds that begin 100, 200
        // and a score of 150, the goals are 100 and then 150, where the loop breaks.
        const float goal = std::min(score, medals[medal]);
        // The body runs at least once, so a medal whose goal is already counted still gets its own
        // flag drawn.
        do {
            // Without the test for a speed of 0 the count would stand still and the loop would not
            // end.
            counted = pointsPerSecond > 0 ? std::min(counted + pointsPerSecond * engine::DeltaTime(), goal) : goal;
            RaiseFlag(medal, counted);
            co_await engine::NextFrame();
        } while (counted < goal);

        if (score < medals[medal]) break;
        Celebrate(*mTrophyAnimationFlash, "Flower_grab2");
        co_await engine::Seconds(kFullFlagSeconds);
    }

    if (!PresentTrophy()) co_return;
    Celebrate(*mTrophyAnimationMedal, "Thunder");
    if (const auto entrance = mTrophy->GetComponent<engine::Animation>()) entrance->Play("Appear");
}

void TrophyCeremony::RaiseFlag(int medal, float counted) {
    const float start = medal > 0 ? medals[medal - 1] : 0;
    const float width = medals[medal] - start;
    // Two equal thresholds leave no width to divide by, so the flag stays empty. Between 100 and
    // 200, a count of 150 fills half of it.
    const float fill = width > 0 ? engine::Clamp01((counted - start) / width) : 0;

    mAnimationTrophy->SetMesh(flagMeshes[medal]);
    Object& flag = mAnimationTrophy->Owner();
    flag.SetLocalScale({flag.LocalScale().x, fill, flag.LocalScale().z});
    // The flag scales about its middle, so it is lifted by half its filled height to keep its foot
    // in place: a fill of 0.5 lifts it by 21.25.
    flag.SetLocalPosition(mInitialPosTrophyAnimation + Vec3(0, fill * kFlagHalfHeight, 0));
}

bool TrophyCeremony::PresentTrophy() {
    const int earned = CountMedals(score, medals);
    if (earned > 0) mTrophy->SetMesh(trophyMeshes[earned - 1]);
    mTrophy->SetEnabled(earned > 0);
    return earned > 0;
}

void TrophyCeremony::Celebrate(JX_LogicTrophyAnimation& flash, std::string_view sound) {
    flash.Flash();
    JX_GameWorldManager::Instance->PlayFx(sound, &Owner(), /*ignorePosition=*/true);
}

void TrophyCeremony::ShowResult() {
    // With all medals earned the count is one past the last index, so it is capped, and the last
    // flag shows full.
    RaiseFlag(std::min(CountMedals(score, medals), kMedalCount - 1), score);
    mAnimationTrophy->SetEnabled(true);
    PresentTrophy();
}

void TrophyCeremony::Hide() {
    StopAllRoutines();
    mFinishMedalAnimations = true;
    mTrophyAnimationMedal->CancelFlash();
    mTrophyAnimationFlash->CancelFlash();
    mAnimationTrophy->SetEnabled(false);
    mTrophy->SetEnabled(false);
}
