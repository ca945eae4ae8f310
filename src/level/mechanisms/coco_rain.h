#pragma once

#include <vector>

#include "framework/logic/logic.h"

class JX_Coconut;
class JX_ColorChecker;
class JX_EnergyReciever;
class JX_GraphicsSprite;
class JX_Physics;

/// A coconut cannon, which unturned shoots straight down. Red paint makes it shoot faster, and burning coconuts. If it
/// has a receiver, it only shoots while that is powered.
class JX_CocoRain : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_CocoRain>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    Ref<JX_Physics> GetPhysics() const { return physics; }

    std::vector<Ref<JX_Coconut>> launchedCocos;

private:
    bool CheckConnected() const;
    void CheckBurning();
    float Interval() const { return isBurning ? timeBetweenCocosOnFire : timeBetweenCocos; }
    void ShowIdle();
    void Launch();
    Ref<JX_Coconut> FindEmptyCoconutSlot();
    Ref<JX_Coconut> CreateCoconut();
    Vec3 CalculateCocosLaunchVelocity() const { return -Owner().Up() * cocosLaunchPower; }

    float timeBetweenCocos = 1;            // seconds
    float timeBetweenCocosOnFire = 0.33f;  // seconds
    float timeRandomizerPerc = 0.1f;
    float cocosLaunchPower = 100;  // units per second
    Vec2 coconutStartDisplacement;
    int preCreatedCoconuts = 5;
    Ref<JX_EnergyReciever> energyRecieverOverride;
    float zPosition = -7.1f;

    engine::Template coconutPrefab;
    Ref<JX_Physics> physics;
    Ref<JX_GraphicsSprite> sprite;
    Ref<JX_ColorChecker> fireChecker;
    Ref<JX_EnergyReciever> energyReciever;
    float timeBetweenCocosNow = 0;
    bool isBurning = false;
};
