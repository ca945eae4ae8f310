/*
 * Runs a diner that draws foods to its mouth, judges each against the front of its menu and shows
 * the outcome. UpdateState checks the mouth in Idle and Attack, Judge scores the meal or takes a
 * life, and haveToAttack then leads to the eating animation. A bonus starts a routine that makes
 * every meal score for a while. InitializeVaccumore must come before the other calls, as it finds
 * the parts they use, and the menu must be filled before WantedFood is read.
 */
#include "minigames/vaccumore/logic_player_vaccumore.h"

#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "minigames/shared/mini_game_with_lives.h"
#include "minigames/vaccumore/logic_aliment_vaccumore.h"
#include "minigames/vaccumore/logic_player_sucking_vaccumore.h"
#include "minigames/vaccumore/minigame_vaccumore_object_manager.h"
#include "terrain/physics/physics_trigger.h"

namespace {

constexpr int kPointsPerFood = 100;
constexpr float kSwallowSeconds = 0.3f;
constexpr float kDraughtSkew = 0.075f;  // of its breadth
constexpr Color kIronGlow{0.89f, 0.77f, 0.21f, 0};
constexpr std::string_view kSuckSound = "Vaccumore_suck_low_minigame";

/// By Direction. The puppet is drawn with its mouth up.
struct Stance {
    float degrees;
    Vec3 pull;
};
// The pull runs opposite to the way the mouth points: turned by 90 degrees the mouth faces left,
// and food is drawn to the right, into it.
constexpr Stance kStances[] = {{0, {0, -1, 0}}, {180, {0, 1, 0}}, {90, {1, 0, 0}}, {270, {-1, 0, 0}}};

}  // namespace

void JX_LogicPlayerVaccumore::Dish::Describe(engine::Schema<Dish>& schema) {
    schema.Required("name", &Dish::name).Required("plain", &Dish::plain).Required("bafarada", &Dish::bafarada);
}

void JX_LogicPlayerVaccumore::Describe(engine::Schema<JX_LogicPlayerVaccumore>& schema) {
    using Self = JX_LogicPlayerVaccumore;
    schema.Extends<JX_Logic>()
        .Required("objectManager", &Self::objectManager)
        .Required("menuPictures", &Self::menuPictures)
        .Required("dishes", &Self::dishes)
        .Field("pushDirection", &Self::pushDirection)
        .Field("suckingTriggerDissapearSpeed", &Self::suckingTriggerDissapearSpeed)
        .Field("zPosition", &Self::zPosition)
        .Field("zWindPosition", &Self::zWindPosition)
        .Field("windMarginScaleY", &Self::windMarginScaleY)
        .Field("windMarginPositionY", &Self::windMarginPositionY)
        .On(msg::LateReset, &Self::LateReset);
}

void JX_LogicPlayerVaccumore::InitializeVaccumore(float timerIronStomach, int multiplicadorOnFire) {
    TimerIronStomach = timerIronStomach;
    MultiplicadorOnFire = multiplicadorOnFire;
    physicsComponent = GetComponent<JX_PhysicsTrigger>();
    sprite = GetComponent<JX_GraphicsSpriteWithMultipleAtlas>();
    suckingTrigger = GetComponentInChildren<JX_LogicPlayerSuckingVaccumore>();
    Owner().SetZ(zPosition);
    RotateByOrientation();
}

void JX_LogicPlayerVaccumore::RotateByOrientation() {
    JX_PhysicsTrigger& draught = suckingTrigger->Trigger();
    // Uses the sizes as they are before the swap below, since this offset is in the puppet's own
    // frame. A draught 100 wide and 300 high with a margin of 15 sits at 7.5, 165.
    draught.Owner().SetLocalPosition(
        {draught.physicsWidth * kDraughtSkew, draught.physicsHeight / 2 + windMarginPositionY, 0});
    Owner().SetEulerAngles({0, 0, kStances[static_cast<int>(pushDirection)].degrees});
    // Bodies are upright boxes, whichever way their objects are turned.
    if (pushDirection == Direction::Left || pushDirection == Direction::Right) {
        // A second call would swap the sizes back, so this runs once, from InitializeVaccumore.
        std::swap(draught.physicsWidth, draught.physicsHeight);
    }
    // Comes last because SetLocalPosition above has put the depth at 0.
    draught.Owner().SetZ(zWindPosition);
}

void JX_LogicPlayerVaccumore::Reset() {
    StopAllRoutines();
    StopFx("Flower_ambient");
    // An iron stomach cut short by StopAllRoutines never gets to its own ending, so its sound,
    // flag and glow are cleared here.
    isDead = haveToAttack = mIronStomach = false;
    mTimerEat = 0;
    Burning(0);
    SetSuckingTriggerAlpha(1);
    sprite->Enable();
    physicsComponent->Enable();
    suckingTrigger->Trigger().Enable();
    JX_Logic::Reset();
}

void JX_LogicPlayerVaccumore::LateReset() {
    suckingTrigger->SetWindDimensions(pushDirection, windMarginScaleY);
    // The menu stays hidden until StartPlay has it drawn again.
    HideMenu();
}

void JX_LogicPlayerVaccumore::KillIt(Dying wayToDie) {
    JX_Logic::KillIt(wayToDie);
    // Besides leading to Die, this keeps UpdateVaccumoreMenuGraphics from showing the menu again.
    isDead = true;
    HideMenu();
}

LogicState JX_LogicPlayerVaccumore::UpdateState() {
    mTimerEat += engine::DeltaTime();
    switch (currentState) {
        case LogicState::Idle:
            CheckCollision();
            if (!JX_GameWorldManager::Instance->IsFxPlaying(kSuckSound, GetFxGameObject())) PlayFx(kSuckSound);
            return isDead ? LogicState::Die : haveToAttack ? LogicState::Attack : currentState;
        case LogicState::Attack:
            CheckCollision();
            return isDead ? LogicState::Die : sprite->IsAnimationDone() ? LogicState::Idle : currentState;
        case LogicState::Die:
            // The draught fades along with the death animation, and both must finish before the
            // state changes. From 1 at 4 a second, the fade takes a quarter of a second.
            SetSuckingTriggerAlpha(
                engine::MoveTowards(currentTriggerAlpha, 0, suckingTriggerDissapearSpeed * engine::DeltaTime()));
            return sprite->IsAnimationDone() && currentTriggerAlpha == 0 ? LogicState::Disactivated : currentState;
        default: return currentState;
    }
}

void JX_LogicPlayerVaccumore::ChangeState(LogicState state) {
    // Suction goes on through Die and stops only when the diner is gone.
    suckingTrigger->SetSuckingActive(state != LogicState::Disactivated);
    if (state != LogicState::Idle) StopFx(kSuckSound);
    switch (state) {
        case LogicState::Idle:
            sprite->SetAnimation("Suck");
            sprite->SetRandomFrame();
            break;
        case LogicState::Attack:
            PlayFx("Vaccumore_eats");
            sprite->SetAnimation("Eat");
            // Cleared on entry, so a meal taken during this animation sets it again and Idle leads
            // straight to another Attack.
            haveToAttack = false;
            break;
        case LogicState::Die:
            PlayFx("Vaccumore_splat");
            sprite->SetAnimation("Die");
            physicsComponent->Disable();
            break;
        case LogicState::Disactivated:
            sprite->Disable();
            suckingTrigger->Trigger().Disable();
            break;
        default: break;
    }
    JX_Logic::ChangeState(state);
}

void JX_LogicPlayerVaccumore::SetVelocityModifier(float speed) {
    // Remembered so that AddSuckingVelocityModifier can build on it.
    pushForce = speed;
    suckingTrigger->SetVelocityModifier(kStances[static_cast<int>(pushDirection)].pull * pushForce);
}

// Without `clear` it only tops up at the back, so the foods already promised keep their order.
void JX_LogicPlayerVaccumore::FillVaccumoreMenu(bool clear) {
    if (clear) mCurrentVaccumoreMenu.clear();
    while (mCurrentVaccumoreMenu.size() < JX_MinigameVaccumoreObjectManager::kVaccumoreMenuSize) {
        mCurrentVaccumoreMenu.push_back(objectManager->GenerateOneAliment());
    }
    UpdateVaccumoreMenuGraphics();
}

void JX_LogicPlayerVaccumore::UpdateVaccumoreMenuGraphics() {
    for (std::size_t i = 0; i < std::min(menuPictures.size(), mCurrentVaccumoreMenu.size()); ++i) {
        const auto dish = std::ranges::find(dishes, mCurrentVaccumoreMenu[i], &Dish::name);
        // A food with no dish gets an empty mesh; the first place gets the speech bubble.
        menuPictures[i]->SetMesh(dish == dishes.end() ? nullptr : i == 0 ? dish->bafarada : dish->plain);
        menuPictures[i]->SetEnabled(!isDead);
    }
}

void JX_LogicPlayerVaccumore::HideMenu() {
    for (const auto picture : menuPictures) picture->SetEnabled(false);
}

void JX_LogicPlayerVaccumore::SetSuckingTriggerAlpha(float alpha) {
    currentTriggerAlpha = alpha;
    suckingTrigger->GetComponent<engine::Renderer>()->SetAlpha(alpha);
}

void JX_LogicPlayerVaccumore::CheckCollision() {
    // The pause is between rounds of eating, not between foods: everything in the mouth in one
    // pass is judged, though the timer is set to zero at the first.
    if (mTimerEat <= kSwallowSeconds) return;
    // Loops over a copy, because the message sent below makes morsels disable their bodies during
    // the loop.
    for (const auto meal : std::vector(physicsComponent->GetInsideTriggerObjects())) {
        // A disabled body is one that the player has just snatched away.
        if (!meal->IsEnabled()) continue;
        Judge(*meal);
        meal->Owner().SendUpwards(msg::ComerAlimento);
        haveToAttack = true;
        mTimerEat = 0;
    }
}

void JX_LogicPlayerVaccumore::Judge(const JX_Physics& meal) {
    MiniGameWithLives& game = *JX_MiniGameController::Instance.As<MiniGameWithLives>();
    const auto food = meal.GetComponent<JX_LogicAlimentVaccumore>();
    // Tested first, so that anything scores meanwhile. A second bonus then only scores too, and
    // never starts a second routine beside the first.
    if (mIronStomach) {
        game.SetPuntuation(MultiplicadorOnFire);
    } else if (food && food->alimentoName == WantedFood()) {
        // The next food moves to the front and becomes the wanted one, and the refill adds one at
        // the back and redraws.
        mCurrentVaccumoreMenu.pop_front();
        FillVaccumoreMenu(false);
        game.SetPuntuation(kPointsPerFood);
    } else if (meal.GetComponent<JX_LogicBonusVaccumore>()) {
        StartRoutine(DisableVaccumoreMultiplierAndBurn());
    } else {
        game.SetLife(false);
    }
}

void JX_LogicPlayerVaccumore::Burning(float perc) {
    sprite->SetColor(kIronGlow * perc);
}

engine::Routine JX_LogicPlayerVaccumore::DisableVaccumoreMultiplierAndBurn() {
    constexpr float kGlowByThird[] = {0.8f, 0.6f, 0.4f};
    constexpr float kFlicker = 0.1f;
    mIronStomach = true;
    PlayFx("Flower_ambient");
    float timer = 0;
    while (timer < TimerIronStomach) {
        // The glow weakens by thirds: 7 seconds into 10 gives 2.1, so index 2 and a glow of 0.4.
        // The cap keeps the index inside the table.
        const auto third = std::min(static_cast<int>(timer / TimerIronStomach * 3), 2);
        Burning(kGlowByThird[third] + kFlicker * std::sin(engine::GameTime()));
        co_await engine::NextFrame();
        timer += engine::DeltaTime();
    }
    Burning(0);
    mIronStomach = false;
    StopFx("Flower_ambient");
}
