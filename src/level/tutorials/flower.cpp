/*
 * Runs a flower as a state machine: Idle waits for the touch, Step00 gives the colour, Step02 is a
 * pause, Step03 raises the loading curtain and Step04 loads the tutorial level. The physics
 * message only sets a flag, which UpdateState polls, while ChangeState does the work of each state
 * on entry. The player loses control in GiveColor and gets it back just before the level loads.
 */
#include "level/tutorials/flower.h"

#include "engine/graphics/mesh_renderer.h"
#include "framework/graphics/animated_uv.h"
#include "framework/logic/logic_zezo_trigger.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "hud/curtain/hud_loading.h"
#include "hud/input/input_manager.h"
#include "hud/palette/hud_palette.h"
#include "level/zezo/logic_zezo.h"
#include "level/zezo/logic_zezo_aura.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/physics/physics.h"

using enum LogicState;

namespace {

constexpr std::string_view kHum = "Flower_ambient";
constexpr std::string_view kPointsTexture = "_AlphaBlendTex";
constexpr float kRumbleSeconds = 0.2f;

}  // namespace

void JX_Flower::Describe(engine::Schema<JX_Flower>& schema) {
    using Self = JX_Flower;
    schema.Extends<JX_Logic>()
        .Field("flowerColor", &Self::flowerColor)
        .Field("tutorialLevel", &Self::tutorialLevel)
        .Field("elapsedTimeStep00", &Self::elapsedTimeStep00)
        .Field("elapsedTimeStep02", &Self::elapsedTimeStep02)
        .Field("lightPointsMoveSpeed", &Self::lightPointsMoveSpeed)
        .Field("flowerMesh", &Self::flowerMesh)
        .Field("takenFlowerMesh", &Self::takenFlowerMesh)
        .Required("bloom", &Self::bloom)
        .Required("light", &Self::light)
        .Required("glow", &Self::glow)
        .Required("lightPoints", &Self::lightPoints)
        .Required("soundTrigger", &Self::soundTrigger)
        .On(msg::PhysicsTriggerEnter, &Self::PhysicsTriggerEnter);
}

void JX_Flower::Initialize() {
    if (const auto animator = GetComponentInChildren<AnimatedUV>()) animator->SETCOLOR = true;
    JX_Logic::Initialize();
}

void JX_Flower::Reset() {
    StopFx(kHum);
    // Chosen before the base Reset runs, so that a flower whose ink is already owned starts again
    // as Taken.
    if (JX_BrushManager::Instance->HasBrushColor(flowerColor)) initialState = Taken;
    JX_Logic::Reset();
    // A touch from before the reset would otherwise send Idle straight on.
    hasBeenActivated = false;
}

void JX_Flower::PhysicsTriggerEnter(Ref<JX_Physics> body) {
    if (JX_GameWorldManager::Instance->IsZezo(body)) hasBeenActivated = true;
}

void JX_Flower::UpdateLogic() {
    JX_Logic::UpdateLogic();
    engine::Material& points = *lightPoints->OwnMaterial();
    const float y = points.TextureOffset(kPointsTexture).y + lightPointsMoveSpeed * engine::DeltaTime();
    // Keeps only the fraction, so the offset stays below one texture however long the level runs:
    // 0.98 plus a step of 0.05 gives 0.03, not 1.03.
    points.SetTextureOffset(kPointsTexture, {0, glm::fract(y)});
}

LogicState JX_Flower::UpdateState() {
    switch (currentState) {
        // The touch silences the hum in the same update that leaves Idle.
        case Idle: SetHumming(soundTrigger->IsActivated() && !hasBeenActivated); return NextWhen(hasBeenActivated);
        // Skips Step01, which has no case here: the default branch would hold the flower there for
        // good.
        case Step00: return GoWhen(Elapsed(elapsedTimeStep00), Step02);
        case Step02: return NextWhen(Elapsed(elapsedTimeStep02));
        // The level must not change until the curtain hides it.
        case Step03: return NextWhen(JX_HudLoading::Instance->IsOpaque());
        default: return currentState;
    }
}

void JX_Flower::ChangeState(LogicState state) {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    switch (state) {
        case Idle: SetBloom(true); break;
        case Step00: GiveColor(); break;
        case Step03:
            JX_HudLoading::Instance->SetColor(LoadingColor::White);
            JX_HudLoading::Instance->Show(/*stopAllSoundFx=*/true, /*showLoadingSprite=*/true);
            world.FadeOutSong();
            break;
        case Step04:
            JX_InputManager::Instance->EnableControl();
            world.LoadLevel(tutorialLevel, true);
            break;
        case Taken:
            SetBloom(false);
            // UpdateState has no way out of Taken, so the body has no more touches to report.
            GetComponent<JX_Physics>()->Disable();
            break;
        default: break;
    }
    SteppedLogic::ChangeState(state);
}

void JX_Flower::SetHumming(bool humming) {
    if (!humming) {
        StopFx(kHum, /*fadeOut=*/true);
    } else if (!JX_GameWorldManager::Instance->IsFxPlaying(kHum, Owner())) {
        PlayFx(kHum, /*ignorePosition=*/false, /*fadeIn=*/true);
    }
}

void JX_Flower::SetBloom(bool inBloom) {
    bloom->SetMesh(inBloom ? flowerMesh : takenFlowerMesh);
    for (const auto shine : {light, glow, lightPoints}) shine->SetEnabled(inBloom);
}

void JX_Flower::GiveColor() {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    // Unlike SetBloom(false), this leaves light and lightPoints shining while the colour is handed
    // over.
    bloom->SetMesh(takenFlowerMesh);
    glow->SetEnabled(false);
    JX_InputManager::Instance->DisableControl();
    JX_HudPalette::Instance->AutoFoldPalette();
    world.GetZezo()->SetGetColorState(true);
    world.GetZezo()->GetAura()->SetColor(flowerColor);
    world.FadeOutSong();
    PlayFx("Flower_grab");
    PlayFx("Flower_grab2");
    world.ActivateRamble(RambleType::Long, true, true, kRumbleSeconds);
}
