#pragma once

#include "engine/engine.h"

namespace engine {
class Sprite;
}
class JX_HudLoadingBall;

/// A first scene that shows only the loading ball, and leaves the making of the managers to the menu's own loader.
class SplashScreenLoader : public engine::Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetVisible(bool visible);

    bool hasStartedLoading = false;
    Ref<JX_HudLoadingBall> hudBall;
    Ref<engine::Sprite> hudStars;
};
