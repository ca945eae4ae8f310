#pragma once

#include "framework/logic/logic.h"

/// Turns an animated figure into a translucent black silhouette, which starts at a random frame.
class JX_ApplyMaterialChanges : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_ApplyMaterialChanges>& schema);

    void Reset() override;
    void OnUpdate() override;

private:
    float alphaToGive = 0.5f;
};
