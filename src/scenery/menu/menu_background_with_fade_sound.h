#pragma once

#include "scenery/menu/menu_background.h"

/// A layer on which it is heard to rain.
class JX_MenuBackgroundWithFadeSound : public JX_MenuBackground {
public:
    void FadeIn() override;
    void FadeOut() override;
    void SetVisible() override;
    void SetInvisible() override;
};
