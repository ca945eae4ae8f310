#pragma once

#include <string_view>

#include "framework/logic/logic.h"

class JX_GraphicsSprite;

/// The Zezo of the main menu, whose look tells how far the selected profile has come.
class JX_LogicZezoMainMenu : public JX_Logic {
public:
    void Initialize() override;
    void Pause() override;
    void Unpause() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    void Hide();
    void SetAnimation(std::string_view animation, bool isLookingRight, bool reverseAnimation = false);

private:
    /// An empty look shows no Zezo at all.
    void ShowLook(std::string_view look);

    Ref<JX_GraphicsSprite> sprite;
    Ref<Object> magenta1, magenta2;
};
