#pragma once

#include <vector>

#include "framework/logic/logic.h"

class JX_CocoRain;

/// Keeps level with the Zezo in x, carrying the cannons that are its children.
class JX_FollowCamera : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_FollowCamera>& schema);

    void OnCreate() override;
    LogicState UpdateState() override;

private:
    void LateReset();
    void Follow(bool placeBodies);

    std::vector<Ref<JX_CocoRain>> cocoList;
    std::vector<Vec3> pos;  // the cannons' local positions
};
