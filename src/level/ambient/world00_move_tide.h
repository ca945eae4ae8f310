#pragma once

#include "engine/engine.h"

/// Raises and lowers its object, slowest at the turns. Neither a pause nor a reset stops a tide.
class JX_World00MoveTide : public engine::Component {
public:
    static void Describe(engine::Schema<JX_World00MoveTide>& schema);

    void OnCreate() override { initialPos = Owner().Position(); }
    void OnUpdate() override;

private:
    int unitsUp = 10;  // either way
    float spd = 5;

    Vec3 initialPos;
    bool upping = false;
};
