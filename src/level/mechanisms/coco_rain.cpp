/*
 * Fires coconuts from a reusable pool on a countdown. One timer, timeBetweenCocosNow, serves both
 * the wait in Idle and the length of the shot's clip in Spawn, and ChangeState refills it on
 * entering either. Launch takes a stored coconut, or creates one, and sends it off with the
 * cannon's present fire. The paint seen by fireChecker sets isBurning, which picks the clips, the
 * interval and the kind of coconut. Without power the cannon waits in Disconnected, where the
 * timer stands still.
 */
#include "level/mechanisms/coco_rain.h"

#include "framework/graphics/graphics_sprite.h"
#include "framework/world/game_world_manager.h"
#include "level/color_checker.h"
#include "level/energy/energy_reciever.h"
#include "level/mechanisms/coconut.h"
#include "terrain/physics/physics_movable.h"

using enum LogicState;

void JX_CocoRain::Describe(engine::Schema<JX_CocoRain>& schema) {
    schema.Extends<JX_Logic>()
        .Field("timeBetweenCocos", &JX_CocoRain::timeBetweenCocos)
        .Field("timeBetweenCocosOnFire", &JX_CocoRain::timeBetweenCocosOnFire)
        .Field("timeRandomizerPerc", &JX_CocoRain::timeRandomizerPerc)
        .Field("cocosLaunchPower", &JX_CocoRain::cocosLaunchPower)
        .Field("coconutStartDisplacement", &JX_CocoRain::coconutStartDisplacement)
        .Field("preCreatedCoconuts", &JX_CocoRain::preCreatedCoconuts)
        .Field("energyRecieverOverride", &JX_CocoRain::energyRecieverOverride)
        .Field("zPosition", &JX_CocoRain::zPosition)
        .Required("fireChecker", &JX_CocoRain::fireChecker);
}

// The pool is filled here so that the first shots need not create objects; FindEmptyCoconutSlot
// adds more if all are in use.
void JX_CocoRain::Initialize() {
    coconutPrefab = engine::Template::Load("Coconut");
    physics = GetComponent<JX_Physics>();
    sprite = GetComponent<JX_GraphicsSprite>();
    energyReciever = energyRecieverOverride ? energyRecieverOverride : GetComponentInChildren<JX_EnergyReciever>();
    Owner().SetZ(zPosition);
    JX_Logic::Initialize();
    while (std::ssize(launchedCocos) < preCreatedCoconuts) CreateCoconut();
}

void JX_CocoRain::Reset() {
    isBurning = false;
    // Calls back the coconuts still in the air; the pool itself is kept for the next run.
    for (const auto coconut : launchedCocos) coconut->Disable();
    JX_Logic::Reset();
}

LogicState JX_CocoRain::UpdateState() {
    switch (currentState) {
        case Idle:
            timeBetweenCocosNow -= engine::DeltaTime();
            if (!CheckConnected()) return Disconnected;
            CheckBurning();
            if (sprite->IsAnimationDone()) ShowIdle();
            return timeBetweenCocosNow <= 0 ? Spawn : Idle;
        // A shot lasts its clip's time by the clock, though a slow screen shows the clip more slowly.
        case Spawn: timeBetweenCocosNow -= engine::DeltaTime(); return timeBetweenCocosNow <= 0 ? Idle : Spawn;
        case Disconnected:
            // Fire is followed without power too, so the cannon is already in the right mode when
            // power returns.
            if (!physics->IsSleeping()) CheckBurning();
            if (CheckConnected()) return Idle;
            // Comes after CheckBurning, so that a clip just switched by the paint is held still as
            // well.
            sprite->Pause();
            return Disconnected;
        default: ReportUnknownState(currentState); return currentState;
    }
}

void JX_CocoRain::ChangeState(LogicState state) {
    switch (state) {
        // With an overrun of 0.02 seconds, an interval of 1 and a random value of 0.5, the wait is
        // -0.02 + 1 * (1 + 0.1 * 0.5) = 1.03 seconds. The min drops any positive rest, so a return
        // from Disconnected starts a whole new wait.
        case Idle:
            // The time by which the last step overran the shot comes off the wait, so that shots keep to the clock.
            timeBetweenCocosNow =
                std::min(timeBetweenCocosNow, 0.0f) + Interval() * (1 + timeRandomizerPerc * engine::RandomValue());
            // Disconnected leaves the sprite paused, and the clip would stay frozen after power
            // returned.
            sprite->Unpause();
            // After a shot, its clip plays out first.
            if (currentState != Spawn) ShowIdle();
            break;
        case Spawn:
            // A sleeping cannon, or one on terrain not yet read, skips only the coconut. The clip
            // and the timer run on, so the rhythm is kept.
            if (!physics->IsSleeping() && !physics->IsOnNotReadedTerrain()) Launch();
            // Through the idle clip, so that the shot's clip starts afresh even if the last one has not ended.
            ShowIdle();
            sprite->SetAnimation(isBurning ? "ShootFire" : "Shoot");
            // Read after SetAnimation, so that the length is that of the shot's clip. An overrun
            // of 0.02 seconds and a clip of 0.5 leave 0.48.
            timeBetweenCocosNow = std::min(timeBetweenCocosNow, 0.0f) + sprite->GetSprite()->ClipSeconds();
            break;
        case Disconnected: ShowIdle(); break;
        default: break;
    }
    // Comes after the switch, because the Idle case needs currentState to be still the state that
    // is being left.
    JX_Logic::ChangeState(state);
}

bool JX_CocoRain::CheckConnected() const {
    // A cannon with no receiver counts as powered.
    return !energyReciever || energyReciever->IsConnected();
}

// Acts only when the paint's verdict changes. It is not called during Spawn, so a shot keeps the
// fire it began with.
void JX_CocoRain::CheckBurning() {
    fireChecker->StartChecking();
    if (isBurning == fireChecker->IsPaintedOfRightColor()) return;
    isBurning = !isBurning;
    ShowIdle();
    // Catching fire shortens a long wait but never lengthens a short one: with the default of
    // 0.33, 0.8 seconds left become 0.33, while 0.1 stays 0.1. When the fire goes out, the rest of
    // the wait is unchanged.
    if (isBurning) timeBetweenCocosNow = std::min(timeBetweenCocosNow, timeBetweenCocosOnFire);
}

void JX_CocoRain::ShowIdle() {
    sprite->SetAnimation(isBurning ? "IdleFire" : "Idle");
}

void JX_CocoRain::Launch() {
    const Ref<JX_Coconut> coconut = FindEmptyCoconutSlot();
    JX_PhysicsMovable& body = *coconut->GetPhysics();
    // The body's reset returns it to this spot, and leaves it no movement to sweep.
    coconut->Owner().SetXY(Vec2(Owner().Position()) + coconutStartDisplacement);
    body.SaveNewInitialTransform();
    JX_GameWorldManager::SendMessageReset(coconut->Owner());
    body.disableAutoSleeping = physics->disableAutoSleeping;
    // The fire and the launch must follow the reset message, since the coconut's Reset clears
    // both.
    coconut->SetBurning(isBurning);
    coconut->ActivateCoconut(CalculateCocosLaunchVelocity());

    // The flag lives in the world manager, so cannons firing in the same frame share one sound. It
    // is set from what PlayFx returns, so if that is false the next cannon may still try.
    bool& hasSounded = JX_GameWorldManager::Instance->playedCocorainShotThisFrame;
    if (!hasSounded) hasSounded = PlayFx("Cocorain shoot");
}

Ref<JX_Coconut> JX_CocoRain::FindEmptyCoconutSlot() {
    const auto stored = std::ranges::find_if(launchedCocos, [](auto coconut) { return coconut->IsInStore(); });
    return stored != launchedCocos.end() ? *stored : CreateCoconut();
}

Ref<JX_Coconut> JX_CocoRain::CreateCoconut() {
    const auto object = JX_GameWorldManager::Instance->CreateGameObject(coconutPrefab, Owner().Position());
    return launchedCocos.emplace_back(object->GetComponent<JX_Coconut>());
}
