/*
 * Declares a shooting walker whose flags choose between standing, patrolling and sleeping, and
 * whose timers and last probe result carry over from one update to the next.
 */
#pragma once

#include "enemies/walkers/logic_crawlaggar.h"

class JX_LogicShyphonithShoot;
class JX_LogicTrigger;
class JX_ProbeShot;

/// Stands, patrols or sleeps, and shoots the Zezo once its probe finds a clear line of fire. It shares a parent with
/// that probe.
class JX_LogicShyphonith : public JX_LogicCrawlaggar {
public:
    static void Describe(engine::Schema<JX_LogicShyphonith>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

private:
    void PlayWalkFx() override {}
    void PlayWalkSound() const { KeepPlayingFx("Shyphonith_walk"); }

    void EnterTurn(std::string_view clip);
    void EnterBreath(std::string_view clip, std::string_view sound);

    // The state to return to after a turn, a skid, a shot or a flail.
    LogicState UsualState() const { return staticShyphonith ? LogicState::Idle : LogicState::Walk; }
    LogicState UnlessDead(LogicState next) const;
    LogicState Watch();
    LogicState Patrol();
    LogicState PatrolOnIce();
    LogicState DecideAttack();
    LogicState DecideSkid();
    LogicState DecideSleep();

    // Has to run after each change of facing, because the quad lies on one side of the body.
    void RecalculateShootRangeQuad() { chaseRangeQuad = RangeQuad(chaseRangeFront, 0); }
    bool IsInSawRange(Vec3 prey) const;
    void UpdateProbe();
    void ProbeForZezo();
    bool HasSightedZezo() const;
    void Fire();
    bool CheckIfWake() const;
    void SetTangible(bool tangible);

    float chaseRangeFront = 200;
    bool staticShyphonith = false;
    // Matters only together with staticShyphonith, since the others turn in any case.
    bool turnableShyphonith = false;
    // Takes the place of turning while idle, except when burning.
    bool sleeperShyphonith = false;
    float timeToTurn = 3;                     // seconds
    float timeToSleep = 2;                    // seconds
    float timeBetweenInhaleAndExhale = 1.5f;  // seconds
    // First frame of the attack clip on which the shot may be fired.
    int killZezoFrame = 13;
    // Particles stay blocked from coming off until this frame of the skid.
    int unattachParticleSkidFrame = 6;
    /// The mouth, from the body's centre, when it looks left.
    Vec3 probeShotStartInitialPositionLeft{-40, 0, 0};
    float shootWidth = 10;

    Ref<JX_LogicTrigger> awakeTrigger;
    Ref<JX_ProbeShot> probe;
    Ref<JX_LogicShyphonithShoot> shoot;
    // Counts down, and 0 means due.
    float totTimeToTurn = 0;
    float totTimeToSleep = 0;
    // Counts up from 0 with each breath, unlike the two countdowns above.
    float currentTimeBetweenInhaleAndExhale = 0;
    bool triedToKill = false;
    // The last finished result during an attack, which Fire takes as hit or miss.
    bool lastProbeResult = false;
};
