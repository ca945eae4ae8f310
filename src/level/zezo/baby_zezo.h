#pragma once

#include "level/zezo/logic_zezo.h"

class JX_Node;

/// The Zezo as it starts out: fewer poses, no feeling for the weather, and a trail of bare paper behind it.
class JX_BabyZezo : public JX_LogicZezo {
public:
    static void Describe(engine::Schema<JX_BabyZezo>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ResetLastParticlesPosition() override;
    std::span<const ZezoPose> Poses() const override { return BabyPoses(); }

private:
    void Enter(LogicState state) override;
    void SetAnimation(std::string_view animation, bool isLookingRight) override;
    LogicState UpdateNormalIdle() override;

    void BeginTransformation();
    Vec3 TrailOffset() const;
    void UpdateTrail();
    void SpawnTrailParticle(Vec3 position);

    float timeBetweenSpawnParticles = 0.03f;  // seconds
    float maxDistanceSpawnParticles = 2;
    float particlesScale = 20;
    float particlesDisplacementYWhenJumping = 8;
    int maxNumberOfPaintParticlesToSpawnMore = 0;
    int maxParticlesCreatedPerFrame = 3;
    float transformDarknessSpeed = 1;

    Ref<JX_Node> particlesNode;
    Vec3 lastParticlePosition;
    float currentTimeSinceLastSpawn = 0;
};
