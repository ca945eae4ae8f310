/*
 * Moves the pointer object to the mouse, and drives the sounds and particles that accompany
 * painting and erasing. A stroke reports its position and colour, which are only stored at first
 * while the matching sound starts. The pointer update later reads that stored state and spawns
 * particles from it, no faster than a fixed interval allows. Particles born at the mouse are kept
 * in a list so that they can be ended together, while those born at the stroke are left to run out
 * by themselves.
 */
#include "engine/graphics/mesh_renderer.h"
#include "engine/io/input.h"
#include "framework/world/game_world_manager.h"
#include "hud/input/input_manager.h"
#include "hud/palette/hud_palette.h"
#include "level/particles/logic_particle.h"
#include "menus/menu_manager.h"
#include "minigames/mini_game_controller.h"
#include "terrain/paint/brush_manager.h"

namespace {

constexpr std::string_view kPaintSound = "Zezo_Paint";
constexpr std::string_view kEraseSound = "Borrar";
constexpr float kMouseParticleScale = 0.8f;

/// The brush's sounds come from the palette and its first child.
std::array<Ref<Object>, 2> SoundSources() {
    Object& palette = JX_HudPalette::Instance->Owner();
    // The child may be null, so both fades test each source before using it.
    return {&palette, palette.Child(0)};
}

void FadeIn(std::string_view sound) {
    for (const Ref<Object> source : SoundSources()) {
        if (source) JX_GameWorldManager::Instance->PlayFx(sound, source, true, true);
    }
}

void FadeOut(std::string_view sound) {
    for (const Ref<Object> source : SoundSources()) {
        if (source) JX_GameWorldManager::Instance->StopFx(sound, source, true);
    }
}

bool IsEraserColor(TerrainColor color) {
    return color == TerrainColor::White || color == TerrainColor::Black;
}

void SwitchOff(Ref<Object> cursor) {
    if (const auto renderer = cursor ? cursor->GetComponent<engine::Renderer>() : nullptr) renderer->SetEnabled(false);
}

}  // namespace

void JX_BrushManager::ShowPaintingParticleEffect(Vec2 position, TerrainColor color) {
    nextParticlesPosition = position;
    nextParticlesColor = color;
    particlesActive = true;
    // Starting one sound and stopping the other lets a stroke switch between brush and eraser
    // without both playing on.
    FadeIn(IsEraserColor(color) ? kEraseSound : kPaintSound);
    FadeOut(IsEraserColor(color) ? kPaintSound : kEraseSound);
}

void JX_BrushManager::HideParticlesEffect() {
    FadeOut(kPaintSound);
    FadeOut(kEraseSound);
    particlesActive = false;
}

void JX_BrushManager::SetHasPaintedOnMagenta(bool value) {
    if (!hasPaintedOnMagenta) FinishAllParticles();
    hasPaintedOnMagenta = value;
}

void JX_BrushManager::FinishAllParticles() {
    for (const Ref<JX_LogicParticle> particle : mouseParticles) {
        if (particle) particle->FinishParticle();
    }
    mouseParticles.clear();
}

std::string_view JX_BrushManager::GetParticleAnimation(TerrainColor color) const {
    if (color == TerrainColor::White) return "EraseWhite";
    if (color != TerrainColor::Object) return engine::NameOf(color);
    engine::LogError("Error: selected brush not found");
    return {};
}

Ref<JX_LogicParticle> JX_BrushManager::CreatePaintParticle(Vec3 position, TerrainColor color, float scale) const {
    return CreatePaintParticleOfSize(position, color, brushParticleSize, scale);
}

Ref<JX_LogicParticle> JX_BrushManager::CreatePaintParticleOfSize(Vec3 position, TerrainColor color, float largest,
                                                                 float scale) const {
    // The random part comes off before scaling. With the default 50 and 5, a draw of 0.5 gives
    // 47.5, or 61.75 at the eraser's scale of 1.3.
    const float size = (largest - engine::RandomValue() * brushParticlesSizeRandomization) * scale;
    return JX_GameWorldManager::Instance->InitParticle(ParticleType::Paint, ParticleAnchor::MiddleCenter, position,
                                                       engine::Euler(0, 0, engine::RandomRange(0, 360)), size,
                                                       GetParticleAnimation(color));
}

void JX_BrushManager::CreatePaintingParticles() {
    if (!particlesActive || currentTimeBetweenPaintParticles < timeBetweenPaintParticles) return;
    currentTimeBetweenPaintParticles = 0;

    const TerrainColor look = mForceWhite ? TerrainColor::White : nextParticlesColor;
    // Tests the stored colour rather than the look, so forcing white changes the animation but not
    // how the particle is placed or moves.
    if (IsEraserColor(nextParticlesColor) || nextParticlesColor == TerrainColor::NonTraspasableNonPaintable) {
        CreatePaintParticle({nextParticlesPosition, brushParticleEffectZ}, look, erasingParticleRelativeSize);
    } else {
        const auto randomOffset = [] { return Vec2{engine::RandomRange(-1, 1), engine::RandomRange(-1, 1)}; };
        // Scatters by up to half the particle size on each axis: with size 50, a draw of (0.4, -1)
        // shifts it by (10, -25). The direction below is drawn separately, so it need not point
        // away from the stroke.
        const Vec2 position = nextParticlesPosition + randomOffset() * brushParticleSize / 2.0f;
        const Vec3 direction{engine::Normalized(randomOffset()), 0};
        CreatePaintParticle({position, brushParticleEffectZ}, look)->SetMoving(direction, particlesMovingSpeed);
    }

    const Vec2 atMouse = JX_InputManager::Instance->GetWorldMousePosition() + mouseDisplacementGameCursor;
    // Drops ended particles before adding one, which keeps the list from growing throughout a long
    // stroke.
    std::erase_if(mouseParticles, [](Ref<JX_LogicParticle> particle) { return !particle || !particle->IsActive(); });
    // Shrinks the largest size instead of passing a scale, so the full random part still applies:
    // a draw of 0.5 gives 40 - 2.5 = 37.5, not 38.
    mouseParticles.push_back(
        CreatePaintParticleOfSize({atMouse, brushParticleEffectZ}, look, brushParticleSize * kMouseParticleScale));
}

void JX_BrushManager::UpdateMouse() {
    // Has to come first, because it may replace a lost cursor and clear the hold mesh that the
    // next line tests.
    ShowMouse();
    if (!cursor || !cursorHold) return;
    const engine::Input& input = engine::GetInput();
    if (input.WentDown(engine::Key::Pointer)) cursor->GetComponent<engine::MeshRenderer>()->SetMesh(cursorHold);
    if (input.WentUp(engine::Key::Pointer)) cursor->GetComponent<engine::MeshRenderer>()->SetMesh(cursorUnhold);
}

void JX_BrushManager::ShowMouse() {
    // A minigame's cursor ends with its level.
    if (!cursor) ResetMouseCursor();
    SwitchOff(cursor);
    const GameState state = JX_MenuManager::Instance->GetGameState();
    // A pause state shows the pointer even when the flag is off. Returning here also skips the
    // particles below.
    if (!mMouseVisible && !JX_MenuManager::IsPauseGameState(state)) return;

    Vec3 displacement;
    if (JX_MenuManager::IsMenuMode(state) || JX_MenuManager::IsPauseGameState(state)) {
        displacement = mouseDisplacementMenuCursor;
    } else if (state == GameState::Minigame) {
        displacement = GetMinigameMouseDisplacement();
    } else if (JX_HudPalette::Instance->isAddedToHudManager) {
        // Runs before new particles are made, so one added by this call lasts at least until the
        // next.
        FinishAllParticles();
    }
    cursor->SetXY(JX_InputManager::Instance->GetWorldMousePosition() + displacement);
    CreatePaintingParticles();
}

Vec3 JX_BrushManager::GetMinigameMouseDisplacement() const {
    const Ref<JX_MiniGameController> minigame = JX_MiniGameController::Instance;
    if (minigame && minigame->GetMiniGameName() == "Vaccumore") return mouseDisplacementVaccumoreCursor;
    if (minigame && minigame->GetMiniGameName() == "Shyphonith") return mouseDisplacementShyphonithCursor;
    return {};
}

void JX_BrushManager::ChangeMouseVisible(bool visible) {
    // The new value is stored before the update runs, so ShowMouse already sees it.
    if (!std::exchange(mMouseVisible, visible)) UpdateMouse();
}

void JX_BrushManager::ChangeMouseCursor(Ref<Object> newCursor, bool swapMeshes,
                                        std::shared_ptr<engine::Mesh> unholdMesh,
                                        std::shared_ptr<engine::Mesh> holdMesh) {
    // The old object is hidden as it is replaced; otherwise it would stay on screen where it was
    // last put.
    SwitchOff(std::exchange(cursor, newCursor));
    SwitchOff(cursor);
    cursorUnhold = swapMeshes ? std::move(unholdMesh) : nullptr;
    // Without swapping both meshes become null, and UpdateMouse then ignores the button.
    cursorHold = swapMeshes ? std::move(holdMesh) : nullptr;
    if (cursorUnhold) cursor->GetComponent<engine::MeshRenderer>()->SetMesh(cursorUnhold);
}

void JX_BrushManager::ResetMouseCursor() {
    ChangeMouseCursor(Owner().FindChild("MousePointer"));
}
