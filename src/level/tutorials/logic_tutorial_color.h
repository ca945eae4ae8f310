#pragma once

#include <string>

#include "level/stepped_logic.h"
#include "services/profiles/game_event.h"

class JX_HudColor;
class JX_HudTutorialArrow;
class JX_LogicZezoTrigger;
class JX_TextDisplay;
class JX_TutorialParticles;

/// Hands the player an ink and teaches it in three lessons: open the palette, choose the ink, paint the marked place.
/// Each lesson darkens all but the thing to touch, and any may be skipped.
class JX_LogicTutorialColor : public SteppedLogic {
public:
    static void Describe(engine::Schema<JX_LogicTutorialColor>& schema);

    void Initialize() override;
    void Pause() override;
    void Unpause() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

private:
    bool IsDue() const;
    bool HasChosenColor() const;

    void GiveColor();
    /// Leaves the player only what the lesson of that state needs.
    void RestrictControl(LogicState state);
    void TeachPalette();
    void TeachColor();
    void TeachPainting();
    void Finish();

    void Focus(Vec2 point, float holeSize, float speed, const std::string& arrow);
    void Sparkle(Vec2 point);
    void Follow(Vec2 point);
    void Unfocus(bool fadeSpark = false);

    TerrainColor tutorialColor = TerrainColor::Blue;
    GameEvent tutorialEvent = GameEvent::GetBlueColor;
    bool triggerAlways = true;
    bool setTutorialColorBeforeFirstStep = false;
    bool skipFirst = false;
    bool skipSecond = false;
    bool skipThird = false;
    /// Takes the ink in hand as chosen.
    bool UseMouseRight = false;

    // Seconds.
    float wakeTime = 1.5f;
    float elapsedTimeStep00 = 0;
    float elapsedTimeStep02 = 0;
    float elapsedTimeStep05 = 0;
    float elapsedTimeStep06 = 0;
    float elapsedTimeStep08 = 0;

    float firstDarknessSpeed = 0.3f;
    float darknessSpeed = 0.3f;
    float colorScalingAmount = 0.5f;
    float colorScalingSpeed = 1;
    std::string enabledArrowAtStep1;
    std::string enabledArrowAtStep2;
    std::string enabledArrowAtStep3;

    Ref<JX_TextDisplay> textToActivateWhenDone;
    Ref<JX_LogicZezoTrigger> tutorialTrigger;
    Ref<JX_TutorialParticles> tutorialParticles;
    Ref<JX_HudTutorialArrow> tutorialArrows;
    Ref<JX_HudColor> hudColor;
    bool arrowsWereAddedBeforePause = false;
    bool wasVisibleBeforePause = false;
};
