#pragma once

#include <vector>

#include "framework/logic/logic.h"
#include "terrain/physics/move_direction.h"

class JX_EnergyAntenaRay;
class JX_EnergyGenerator;
class JX_EnergyReciever;
class JX_GraphicsSprite;

/// Two masts that carry power across a gap: what arrives at either switches on the other's generator. Deadly rays fly
/// between them meanwhile.
class JX_EnergyAntena : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_EnergyAntena>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;

private:
    struct Mast {
        Ref<JX_EnergyReciever> reciever;
        Ref<JX_EnergyGenerator> generator;
        Ref<JX_GraphicsSprite> sprite;  // on the node between which and its twin the rays fly
    };

    Mast FindMast(std::string_view reciever, std::string_view generator, std::string_view node) const;
    bool Relay(const Mast& from, const Mast& to, MoveDirection direction);
    void Transmit();
    void FallSilent();
    void Show(std::string_view animation);
    void LaunchRay(const Mast& from, const Mast& to);
    Ref<JX_EnergyAntenaRay> CreateRay();

    engine::Template energyAntenaRayPrefab;
    float timeBetweenSpawns = 0.2f;  // seconds
    int createInitialRays = 5;

    Mast first, second;
    std::vector<Ref<JX_EnergyAntenaRay>> antenaRays;
    MoveDirection raysDirection = MoveDirection::Stop;  // Left is from the first mast to the second
    float currentTimeBetweenSpawns = 0;
};
