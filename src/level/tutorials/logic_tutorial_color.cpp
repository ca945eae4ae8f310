/*
 * Leads the player through a chain of states, from Idle and Wake to Step09. ChangeState does the
 * entry work of each state, while UpdateState keeps the highlights on their targets and decides
 * when to go on. The darkness and the spark are shared singletons, so each lesson that uses them
 * is followed by a step that lets them go: Step02, Step05 and Step08. A skipped lesson still
 * passes through its states, so that the control rules, the event and the clean-up are the same
 * either way.
 */
#include "level/tutorials/logic_tutorial_color.h"

#include "framework/logic/logic_zezo_trigger.h"
#include "framework/world/game_world_manager.h"
#include "hud/controls/hud_terrain_painter.h"
#include "hud/focus/hud_focus_point_darkness.h"
#include "hud/focus/hud_focus_point_light_spark.h"
#include "hud/focus/hud_tutorial_arrow.h"
#include "hud/input/input_manager.h"
#include "hud/palette/hud_color.h"
#include "hud/palette/hud_palette.h"
#include "level/tutorials/screen_fraction.h"
#include "level/tutorials/tutorial_particles.h"
#include "level/zezo/logic_zezo.h"
#include "level/zezo/logic_zezo_aura.h"
#include "menus/menu_manager.h"
#include "scenery/signs/text_display.h"
#include "terrain/paint/brush_manager.h"

using enum LogicState;

namespace {

constexpr float kButtonHoleSize = 1100;
constexpr float kGroundHoleSize = 1200;
constexpr Vec3 kOpenHoleScale{10000, 10000, 1};
constexpr float kDarknessAlpha = 0.75f;
constexpr float kDarknessDepth = -0.001f;
constexpr float kArrowDepth = -0.0015f;
constexpr float kArrowDistance = 70;
constexpr float kSparkDepth = 0.5f;
constexpr JX_HudLightSparkElementParameters kSpark{1, 400, 0.5f, 0.5f, 0.5f, 0.15f};
constexpr Vec2 kPaletteFocusOffset{0.06f, 0.02f};  // of the screen

JX_HudPalette& Palette() {
    return *JX_HudPalette::Instance;
}

Vec2 PlaceOf(const JX_HudElement& element) {
    return ScreenFractionOf(element.Owner().Position());
}

Vec2 PaletteFocus() {
    // Added to the palette's own place, so the focus moves with it: a palette at (0.10, 0.10) is
    // focused at (0.16, 0.12).
    return PlaceOf(Palette()) + kPaletteFocusOffset;
}

// The two hiding states do not count as shut. They have their own test below, because
// HasChosenColor accepts them while Step01 and Step04 treat such a palette as still open.
bool IsPaletteShut() {
    const PaletteState state = Palette().GetPaletteState();
    return state == PaletteState::Idle || state == PaletteState::MovingToIdle ||
           state == PaletteState::ShowPaletteFolded;
}

bool IsPaletteShutting() {
    return Palette().GetPaletteState() == PaletteState::HideColors ||
           Palette().GetPaletteState() == PaletteState::HidePaletteUnfolded;
}

}  // namespace

void JX_LogicTutorialColor::Describe(engine::Schema<JX_LogicTutorialColor>& schema) {
    using Self = JX_LogicTutorialColor;
    schema.Extends<JX_Logic>()
        .Field("tutorialColor", &Self::tutorialColor)
        .Field("tutorialEvent", &Self::tutorialEvent)
        .Field("triggerAlways", &Self::triggerAlways)
        .Field("setTutorialColorBeforeFirstStep", &Self::setTutorialColorBeforeFirstStep)
        .Field("skipFirst", &Self::skipFirst)
        .Field("skipSecond", &Self::skipSecond)
        .Field("skipThird", &Self::skipThird)
        .Field("UseMouseRight", &Self::UseMouseRight)
        .Field("wakeTime", &Self::wakeTime)
        .Field("elapsedTimeStep00", &Self::elapsedTimeStep00)
        .Field("elapsedTimeStep02", &Self::elapsedTimeStep02)
        .Field("elapsedTimeStep05", &Self::elapsedTimeStep05)
        .Field("elapsedTimeStep06", &Self::elapsedTimeStep06)
        .Field("elapsedTimeStep08", &Self::elapsedTimeStep08)
        .Field("firstDarknessSpeed", &Self::firstDarknessSpeed)
        .Field("darknessSpeed", &Self::darknessSpeed)
        .Field("colorScalingAmount", &Self::colorScalingAmount)
        .Field("colorScalingSpeed", &Self::colorScalingSpeed)
        .Field("enabledArrowAtStep1", &Self::enabledArrowAtStep1)
        .Field("enabledArrowAtStep2", &Self::enabledArrowAtStep2)
        .Field("enabledArrowAtStep3", &Self::enabledArrowAtStep3)
        .Field("textToActivateWhenDone", &Self::textToActivateWhenDone)
        .Required("tutorialTrigger", &Self::tutorialTrigger)
        .Required("tutorialParticles", &Self::tutorialParticles)
        .Required("tutorialArrows", &Self::tutorialArrows)
        .Rule("needs an ink", [](const Self& self) { return !JX_HudPalette::BallName(self.tutorialColor).empty(); });
}

void JX_LogicTutorialColor::Initialize() {
    JX_Logic::Initialize();
    // The schema's rule keeps this name from being empty. The result of the search is used
    // unchecked, so the ball must be in the scene by now.
    hudColor = engine::Find(JX_HudPalette::BallName(tutorialColor))->GetComponent<JX_HudColor>();
}

void JX_LogicTutorialColor::Pause() {
    JX_Logic::Pause();
    // The arrows join the HUD on entry to Idle and leave it in Finish. Outside that span there is
    // nothing to take out or to bring back.
    if (!tutorialArrows->isAddedToHudManager) return;
    arrowsWereAddedBeforePause = true;
    // Noted before the removal, because Unpause restores membership and visibility separately.
    wasVisibleBeforePause = !tutorialArrows->IsHidden();
    JX_HudManager::Instance->RemoveHudElement(tutorialArrows->Name());
}

void JX_LogicTutorialColor::Unpause() {
    JX_Logic::Unpause();
    // Each flag is cleared as it is read, so a second Unpause without a Pause between them brings
    // nothing back.
    if (std::exchange(arrowsWereAddedBeforePause, false))
        JX_HudManager::Instance->AddHudElement(tutorialArrows->Name());
    if (std::exchange(wasVisibleBeforePause, false)) tutorialArrows->Show();
    // The end of a pause hands back every control.
    if (currentState >= Step00 && currentState <= Step07) RestrictControl(currentState);
}

LogicState JX_LogicTutorialColor::UpdateState() {
    switch (currentState) {
        case Idle: return GoWhen(IsDue(), Wake);
        case Wake: return GoWhen(Elapsed(wakeTime), Step00);
        case Step00: return NextWhen(Elapsed(elapsedTimeStep00));
        // The focus is placed anew on every update, in case the palette moves.
        case Step01: Follow(PaletteFocus()); return NextWhen(skipFirst || !IsPaletteShut());
        case Step02: return NextWhen(Elapsed(elapsedTimeStep02));
        // Step03 does its work on entry and has nothing to wait for.
        case Step03: return Step04;
        // A shut palette has to be opened before the ink can be reached, so the highlight points
        // at the palette first and at the ink's ball once it is open. A player who shuts it
        // without choosing is led back the same way.
        case Step04: Follow(IsPaletteShut() ? PaletteFocus() : PlaceOf(*hudColor)); return NextWhen(HasChosenColor());
        case Step05: return NextWhen(Elapsed(elapsedTimeStep05));
        case Step06: return NextWhen(Elapsed(elapsedTimeStep06));
        case Step07:
            Follow(ScreenFractionOf(tutorialParticles->GetCenterNodesPosition()));
            return NextWhen(skipThird || tutorialParticles->IsPaintedOfRightColor());
        // With skipThird set, TeachPainting has shown nothing, so the particles are first asked to
        // appear here.
        case Step08: tutorialParticles->ShowUntilPainted(); return NextWhen(Elapsed(elapsedTimeStep08));
        // The last state: it returns itself and goes on asking for the particles.
        case Step09: tutorialParticles->ShowUntilPainted(); return Step09;
        default: return currentState;
    }
}

void JX_LogicTutorialColor::ChangeState(LogicState state) {
    switch (state) {
        case Idle:
            // Entering Idle in the middle of a lesson must leave none of its highlights on screen.
            tutorialParticles->Hide();
            JX_HudFocusPointLightSpark::Instance->ForceHide();
            JX_HudFocusPointDarkness::Instance->ForceHide();
            JX_HudManager::Instance->AddHudElement(tutorialArrows->Name());
            tutorialArrows->ForceHide();
            // The arrows have just been hidden, so an Unpause must not show them on the strength
            // of an earlier Pause.
            wasVisibleBeforePause = false;
            break;
        case Step00: GiveColor(); break;
        case Step01: TeachPalette(); break;
        case Step02:
            Palette().DisableAutoScaling();
            // Only a lesson that was given has a focus to take down.
            if (!skipFirst) Unfocus(/*fadeSpark=*/true);
            break;
        case Step03: TeachColor(); break;
        case Step04:
            // HasChosenColor waits for tutorialColor to be in hand, so a skipped choice has to be
            // made for the player. With UseMouseRight it holds at once, and the colour already
            // selected is passed instead.
            if (!skipSecond) break;
            Palette().ActivateFastAccess(UseMouseRight ? JX_BrushManager::Instance->GetSelectedBrushTerrainColor()
                                                       : tutorialColor);
            break;
        case Step05:
            // From here on the palette and the ink's ball are out of reach, so the choice cannot
            // change before the painting lesson.
            RestrictControl(state);
            hudColor->DisableAutoScaling();
            if (!skipSecond) Unfocus();
            // Undoes what GiveColor may have forced on for blue.
            if (tutorialColor == TerrainColor::Blue) JX_BrushManager::Instance->ForceWhiteParticle(false);
            break;
        case Step07: TeachPainting(); break;
        case Step08:
            JX_InputManager::Instance->EnableControl();
            // For Black this is the first time the event is set, since GiveColor leaves it out.
            // For the other inks it repeats what Step00 did.
            JX_GameWorldManager::Instance->SetGameEventHappened(tutorialEvent);
            if (!skipThird) Unfocus();
            break;
        case Step09: Finish(); break;
        default: break;
    }
    SteppedLogic::ChangeState(state);
}

bool JX_LogicTutorialColor::IsDue() const {
    return tutorialTrigger->IsActivated() &&
           (triggerAlways || !JX_GameWorldManager::Instance->EventHappened(tutorialEvent));
}

bool JX_LogicTutorialColor::HasChosenColor() const {
    const bool isInHand = JX_BrushManager::Instance->GetSelectedBrushTerrainColor() == tutorialColor;
    // The ink in hand is not enough: the palette must also be shut or closing. Accepting a closing
    // one lets the chain go on without waiting for the movement to end. UseMouseRight passes over
    // both conditions.
    return UseMouseRight || (isInHand && (IsPaletteShut() || IsPaletteShutting()));
}

void JX_LogicTutorialColor::GiveColor() {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    JX_HudManager& hud = *JX_HudManager::Instance;
    // The eraser is owned already; its event says that it has been tried.
    if (tutorialColor != TerrainColor::Black) world.SetGameEventHappened(tutorialEvent);
    Palette().GetNewColor(tutorialColor);
    if (!skipFirst && setTutorialColorBeforeFirstStep) {
        if (tutorialColor == TerrainColor::Blue) JX_BrushManager::Instance->ForceWhiteParticle(true);
        JX_BrushManager::Instance->SetSelectedBrushColor(tutorialColor);
    }

    // Has to be asked before the palette is added to the HUD just below.
    if (!Palette().isAddedToHudManager) JX_InputManager::Instance->ResetMousePosition();
    hud.AddHudElement("HudTerrainPainter");
    hud.AddHudElement("HudPalette");
    JX_MenuManager::Instance->doNotAddPalette = false;
    // The palette is left as it is only if both of its lessons are skipped and it is already
    // folded. Otherwise the argument follows the first lesson: true when it is taught, false when
    // it is skipped.
    if (!(skipFirst && skipSecond && Palette().GetIsFolded())) Palette().SetShowFoldedPaletteState(!skipFirst);

    world.GetZezo()->GetAura()->SetColor(tutorialColor);
    world.GetZezo()->GetAura()->ForceToTargetColor();
    world.GetZezo()->Stop();
    RestrictControl(Step00);
}

// Takes everything away, then hands back what the state needs, which relies on the order of the
// enum. Step04 leaves the palette and the ball usable, Step05 and Step06 leave neither these nor
// the painter, and Step07 leaves the painter alone. The state is a parameter because ChangeState
// calls this before the base class has done its part.
void JX_LogicTutorialColor::RestrictControl(LogicState state) {
    JX_InputManager::Instance->DisableControl();
    JX_HudTerrainPainter::Instance->AllowPaintingDuringTutorial();
    JX_HudTerrainPainter::Instance->SetCanControl(state == Step07);
    Palette().SetCanControl(state <= Step04);
    hudColor->SetCanControl(state <= Step04);
}

void JX_LogicTutorialColor::TeachPalette() {
    if (skipFirst) {
        // The colour lesson needs an open palette, which the player has not been asked to open.
        if (!skipSecond) Palette().ForceOpenPalette();
        return;
    }
    Palette().SetAutoScaling(colorScalingAmount, colorScalingSpeed);
    Sparkle(PaletteFocus());
    Focus(PaletteFocus(), kButtonHoleSize, firstDarknessSpeed, enabledArrowAtStep1);
}

void JX_LogicTutorialColor::TeachColor() {
    if (skipSecond) return;
    hudColor->SetAutoScaling(colorScalingAmount, colorScalingSpeed);
    Sparkle(PlaceOf(*hudColor));
    Focus(PlaceOf(*hudColor), kButtonHoleSize, darknessSpeed, enabledArrowAtStep2);
}

void JX_LogicTutorialColor::TeachPainting() {
    if (skipThird) return;
    // This lesson has no spark, only the darkness and the arrows.
    Focus(ScreenFractionOf(tutorialParticles->GetCenterNodesPosition()), kGroundHoleSize, darknessSpeed,
          enabledArrowAtStep3);
    // Painting becomes possible only now. If the lesson is skipped, control stays as Step05 left
    // it until Step08 returns it.
    RestrictControl(Step07);
    tutorialParticles->ShowUntilPainted();
}

void JX_LogicTutorialColor::Finish() {
    JX_HudManager::Instance->RemoveHudElement(tutorialArrows->Name());
    if (textToActivateWhenDone) textToActivateWhenDone->ActivateTextEnabler();
    // Ends the permission that each call of RestrictControl gives.
    JX_HudTerrainPainter::Instance->EndAllowPaintingDuringTutorial();
}

void JX_LogicTutorialColor::Focus(Vec2 point, float holeSize, float speed, const std::string& arrow) {
    JX_HudFocusPointDarkness& darkness = *JX_HudFocusPointDarkness::Instance;
    darkness.SetFocusPoint(DarknessType::FullDarkness, point, kDarknessDepth, HudAlignment::BottomLeft, speed,
                           /*closesIn=*/true, {holeSize, holeSize, 1}, kOpenHoleScale, kDarknessAlpha,
                           /*doTorchEffect=*/false);
    darkness.Show();
    tutorialArrows->SetFocusPoint(point, kArrowDepth, HudAlignment::BottomLeft, 0, kArrowDistance, arrow);
    // Hidden first, so that Show starts afresh even if the arrows are still up from an earlier
    // focus.
    tutorialArrows->ForceHide();
    tutorialArrows->Show();
}

void JX_LogicTutorialColor::Sparkle(Vec2 point) {
    JX_HudFocusPointLightSpark& spark = *JX_HudFocusPointLightSpark::Instance;
    spark.SetFocusPoint(point, kSparkDepth, HudAlignment::BottomLeft, kSpark);
    spark.ForceHide();
    spark.Show();
}

// Moves the highlights without starting them again, which Focus and Sparkle would do, so it can
// run on every update.
void JX_LogicTutorialColor::Follow(Vec2 point) {
    JX_HudFocusPointLightSpark::Instance->UpdateFocusPosition(point);
    JX_HudFocusPointDarkness::Instance->UpdateFocusPosition(point);
    tutorialArrows->UpdateFocusPosition(point);
}

void JX_LogicTutorialColor::Unfocus(bool fadeSpark) {
    JX_HudFocusPointDarkness::Instance->Hide();
    JX_HudFocusPointLightSpark& spark = *JX_HudFocusPointLightSpark::Instance;
    // Only the end of the palette lesson asks for the softer Hide. The other lessons drop the
    // spark at once.
    fadeSpark ? spark.Hide() : spark.ForceHide();
    tutorialArrows->ForceHide();
}
