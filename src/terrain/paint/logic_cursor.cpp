/*
 * Runs the pointer's animations as a state machine. UpdateState works out the next state from the
 * brush, the ink warning and the end of the current animation, while ChangeState starts the
 * animation that belongs to a state. ShowParticleEffect relies on the timer and the movement flag
 * that UpdateState refreshes during Idle.
 */
#include "terrain/paint/logic_cursor.h"

#include "engine/graphics/renderer.h"
#include "framework/graphics/graphics_sprite.h"
#include "framework/world/game_world_manager.h"
#include "hud/input/input_manager.h"
#include "hud/palette/hud_palette.h"
#include "menus/menu_manager.h"
#include "terrain/paint/brush_manager.h"

namespace {

constexpr float kParticleDepthBehind = 0.05f;
constexpr float kParticleScale = 1.5f;  // of the sprite's width

/// These states last as long as the warning that the ink has run out, and then play to their end.
bool IsDrooping(LogicState state) {
    using enum LogicState;
    return state == NoPaintLeftStart || state == NoPaintLeftLoop || state == NoPaintLeftEnd;
}

}  // namespace

void JX_LogicCursor::Describe(engine::Schema<JX_LogicCursor>& schema) {
    schema.Extends<JX_Logic>()
        .Required("sprite", &JX_LogicCursor::sprite)
        .Field("timeBetweenPaintParticles", &JX_LogicCursor::timeBetweenPaintParticles)
        .Field("particlePositionVariation", &JX_LogicCursor::particlePositionVariation);
}

void JX_LogicCursor::Initialize() {
    sprite->Initialize();
    hudNoPaintingsLeft = engine::Find("HudNoPaintingsLeft");
    JX_Logic::Initialize();
}

void JX_LogicCursor::Reset() {
    showParticleEffect = false;
    JX_Logic::Reset();
}

void JX_LogicCursor::Pause() {
    JX_GameWorldManager::Instance->FinishAllCursorParticles();
    // Going through ChangeState hides the sprite now, without waiting for another UpdateState.
    ChangeState(LogicState::Disactivated);
    JX_Logic::Pause();
}

bool JX_LogicCursor::ShouldBeVisible() const {
    const JX_MenuManager& menus = *JX_MenuManager::Instance;
    return JX_BrushManager::Instance->IsMouseVisisble() && JX_HudPalette::Instance->isAddedToHudManager &&
           !menus.IsLoadingScreenActive() && !JX_MenuManager::IsMenuMode(menus.GetGameState()) &&
           !JX_MenuManager::IsPauseGameState(menus.GetGameState());
}

bool JX_LogicCursor::IsNoPaintShown() const {
    // The warning's renderer serves as the sign that the ink is out. If no such object was found,
    // the ink never counts as out.
    return hudNoPaintingsLeft && hudNoPaintingsLeft->GetComponent<engine::Renderer>()->IsEnabled();
}

LogicState JX_LogicCursor::UpdateState() {
    if (currentState == LogicState::Idle) {
        const JX_InputManager& input = *JX_InputManager::Instance;
        currentTimeBetweenPaintParticles += engine::DeltaTime();
        showParticleEffect = !engine::Near(input.GetWorldMousePosition(), input.GetLastWorldMousePosition());
    }
    // The condition is the whole `||` expression. A drooping quill therefore stays in the state
    // machine even when the cursor would otherwise be hidden.
    return ShouldBeVisible() || IsDrooping(currentState) ? UpdateVisibleState() : LogicState::Disactivated;
}

LogicState JX_LogicCursor::UpdateVisibleState() const {
    using enum LogicState;
    const JX_BrushManager& brushes = *JX_BrushManager::Instance;
    const bool eraser = brushes.GetSelectedBrushTerrainColor() == TerrainColor::Black;
    const bool inking = brushes.IsPainting() && !eraser;
    const bool erasing = brushes.IsPainting() && eraser;
    const bool dry = IsNoPaintShown();
    const bool done = sprite->IsAnimationDone();

    switch (currentState) {
        // A stroke already under way does not bring the quill back; it appears only once painting
        // has stopped.
        case Disactivated: return brushes.IsPainting() ? Disactivated : IdleStart;
        case Idle:
        case IdleStart:
        case PaintEnd:
            // This test comes before those for painting, so a press without ink droops instead of
            // dipping. The eraser needs no ink and passes it by.
            if (dry && !eraser) return NoPaintLeftStart;
            if (erasing) return EraseStart;
            if (inking) return PaintStart;
            return done ? Idle : currentState;
        case ClickStart:
            // A click plays to its end whatever the brush does meanwhile. If the ink is out it
            // then goes straight to the loop, past NoPaintLeftStart.
            if (!done) return ClickStart;
            if (dry) return NoPaintLeftLoop;
            return inking ? PaintLoop : erasing ? EraseLoop : IdleStart;
        case PaintStart: return !inking ? IdleStart : done ? PaintLoop : PaintStart;
        case PaintLoop: return inking ? PaintLoop : IdleStart;
        // Rubbing starts and ends in full. After a short tap the states still run EraseStart,
        // EraseLoop, EraseEnd and Idle, and a new press during EraseEnd waits for Idle.
        case EraseStart: return done ? EraseLoop : EraseStart;
        case EraseLoop: return erasing ? EraseLoop : EraseEnd;
        case EraseEnd: return done ? Idle : EraseEnd;
        case NoPaintLeftStart:
        case NoPaintLeftLoop:
            if (eraser) return EraseStart;
            // The droop ends as soon as the warning goes, even halfway through its animation.
            if (!dry) return NoPaintLeftEnd;
            return done ? NoPaintLeftLoop : currentState;
        case NoPaintLeftEnd: return eraser ? EraseStart : done ? Idle : NoPaintLeftEnd;
        default: return currentState;
    }
}

void JX_LogicCursor::ChangeState(LogicState state) {
    using enum LogicState;
    switch (state) {
        case Idle:
            Play("Idle");
            // Filling the timer makes the first speck due at once on entering Idle.
            currentTimeBetweenPaintParticles = timeBetweenPaintParticles;
            break;
        // One animation serves both ways: forward for the dip, and reversed for the return to
        // rest.
        case PaintStart: Play("IdleStart"); break;
        case IdleStart:
        case PaintEnd: Play("IdleStart", true); break;
        case ClickStart: Play("Click"); break;
        case EraseStart: Play("EraseStart"); break;
        case EraseLoop: Play("EraseLoop"); break;
        case EraseEnd: Play("EraseStart", true); break;
        case NoPaintLeftStart: Play("NoPaintLeftStart"); break;
        case NoPaintLeftLoop: Play("NoPaintLeftLoop"); break;
        case NoPaintLeftEnd: Play("NoPaintLeftStart", true); break;
        case Disactivated:
        // The quill is not drawn during a stroke, only while it dips and returns.
        case PaintLoop: sprite->Disable(); break;
        default: ReportUnknownState(state); break;
    }
    JX_Logic::ChangeState(state);
}

void JX_LogicCursor::Play(std::string_view animation, bool reverse) {
    // States go on changing while the cursor is hidden. Once hideCursor is cleared, the sprite
    // comes back with the next call that plays an animation.
    if (JX_GameWorldManager::Instance->hideCursor) return sprite->Disable();
    sprite->Enable();
    sprite->SetAnimation(animation, true, reverse);
}

void JX_LogicCursor::ShowParticleEffect() {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    if (world.hideCursor || currentState != LogicState::Idle || !showParticleEffect) return;
    if (currentTimeBetweenPaintParticles < timeBetweenPaintParticles) return;
    currentTimeBetweenPaintParticles = 0;

    // The offset is centred on the quill. With a variation of 3, a random value of 0.9 shifts the
    // speck by 0.4 * 3 = 1.2.
    const Vec2 jitter = Vec2{engine::RandomValue() - 0.5f, engine::RandomValue() - 0.5f} * particlePositionVariation;
    world.InitParticle(ParticleType::Cursor, ParticleAnchor::MiddleCenter,
                       Owner().Position() + Vec3(jitter, kParticleDepthBehind), {},
                       kParticleScale * sprite->GetWidth());
}
