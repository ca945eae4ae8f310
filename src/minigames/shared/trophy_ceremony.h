#pragma once

#include "engine/engine.h"
#include "engine/graphics/assets.h"
#include "minigames/shared/medal.h"

namespace engine {
class MeshRenderer;
}
class JX_LogicTrophyAnimation;

/// Counts a score up on the finish screen. The flag fills once for each medal, and the best trophy earned appears.
class TrophyCeremony : public engine::Component {
public:
    static void Describe(engine::Schema<TrophyCeremony>& schema);

    void OnCreate() override;
    void OnUpdate() override;

    /// A speed of 0 counts each medal at once.
    void SpawnTrophy(float finalScore, const MedalPoints& points, float pointsPerSecond);
    /// Shows at once what the last count came to, or would have.
    void ShowResult();
    void Hide();

private:
    engine::Routine TrophyAnimation(float pointsPerSecond);
    void RaiseFlag(int medal, float counted);
    /// False when none was earned.
    bool PresentTrophy();
    void Celebrate(JX_LogicTrophyAnimation& flash, std::string_view sound);

    Ref<engine::MeshRenderer> mAnimationTrophy;  // the flag
    Ref<engine::MeshRenderer> mTrophy;
    Ref<JX_LogicTrophyAnimation> mTrophyAnimationFlash;
    Ref<JX_LogicTrophyAnimation> mTrophyAnimationMedal;
    std::array<engine::MeshPtr, kMedalCount> flagMeshes;
    std::array<engine::MeshPtr, kMedalCount> trophyMeshes;

    Vec3 mInitialPosTrophyAnimation;  // the flag's foot
    MedalPoints medals{};
    float score = 0;
    bool mFinishMedalAnimations = true;
};
