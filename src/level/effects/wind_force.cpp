/*
 * Blows gusts through a trigger zone and makes the fogs follow them. In an update UpdateGust first
 * settles whether the wind blows, UpdatePushes then puts the push on bodies or takes it off, and
 * UpdateFogs shows the result. All three share windPushing, and pushedBodies remembers who carries
 * the push. The fogs' alpha comes from a separate wind control.
 */
#include "level/effects/wind_force.h"

#include "framework/camera/screen_manager.h"
#include "framework/graphics/animated_uv.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "level/effects/wind_control.h"
#include "level/unit_vector.h"
#include "terrain/physics/physics_trigger.h"

namespace {

constexpr float kFogSpeedPerGustSecond = 0.4f;  // a gust slackens as it runs out

}  // namespace

void JX_WindForce::Describe(engine::Schema<JX_WindForce>& schema) {
    schema.Extends<JX_LogicTrigger>()
        .Field("windDirection", &JX_WindForce::windDirection)
        .Field("windforce", &JX_WindForce::windforce)
        .Field("timeWindPushing", &JX_WindForce::timeWindPushing)
        .Field("timeBetweenWindPushes", &JX_WindForce::timeBetweenWindPushes)
        .Field("fogsToControl", &JX_WindForce::fogsToControl)
        .Field("fogsToFade", &JX_WindForce::fogsToFade)
        .Required("windControl", &JX_WindForce::windControl)
        .On(msg::LateReset, &JX_WindForce::LateReset);
}

void JX_WindForce::Initialize() {
    physicsTrigger = GetComponent<JX_PhysicsTrigger>();
    fogsToControlInitialSpeed.clear();
    // Speeds are stored in the order of fogsToControl, and UpdateFogs pairs the two lists by
    // index, so the fog list must not change afterwards.
    for (const auto fog : fogsToControl) fogsToControlInitialSpeed.push_back(fog->uvAnimationRate.x);
    JX_LogicTrigger::Initialize();
}

void JX_WindForce::Reset() {
    JX_LogicTrigger::Reset();
    windPushing = false;
    totTimeWindPushing = timeWindPushing;
    totTimeBetweenWindPushes = timeBetweenWindPushes;
    pushedBodies.clear();  // their own resets have stilled them
}

void JX_WindForce::LateReset() {
    // The gust is off by now, so the controlled fogs return to their initial speed.
    UpdateFogs();
    StopFx("Viento_continuo", /*fadeOut=*/true);
    PlayFx("Viento_continuo", /*ignorePosition=*/true, /*fadeIn=*/true);
    StopFx("Viento_rafaga");
}

LogicState JX_WindForce::UpdateState() {
    // With a negative duration windPushing stays false, which leaves the fogs at work but pushes
    // nobody.
    if (timeWindPushing >= 0) UpdateGust();
    UpdatePushes();
    UpdateFogs();
    return currentState;
}

void JX_WindForce::UpdateGust() {
    if (windPushing) {
        // A gust that has begun runs out even if the Zezo leaves.
        totTimeWindPushing -= engine::DeltaTime();
        windPushing = totTimeWindPushing > 0;
    } else if (IsZezoInside()) {
        // The pause counts down only while the Zezo is inside and keeps its remainder when it
        // leaves. With the default of 2 seconds, 1.5 seconds inside leave 0.5 for the next visit.
        totTimeBetweenWindPushes -= engine::DeltaTime();
        if (totTimeBetweenWindPushes > 0) return;
        windPushing = true;
        totTimeWindPushing = timeWindPushing;
        totTimeBetweenWindPushes = timeBetweenWindPushes;
        PlayFx("Viento_rafaga", /*ignorePosition=*/true);
    }
}

/// Winds add up in a body, so each takes off exactly what it has put on.
void JX_WindForce::UpdatePushes() {
    // The vector is worked out anew in each update, so direction and force must not change while a
    // body carries the push, or a different amount would come off.
    const Vec3 windForceVector = UnitVector(windDirection) * windforce;
    const auto isBlown = [this](Ref<JX_Physics> body) {
        return body && windPushing && physicsTrigger->IsInsideTrigger(body) && !IsZezoAtBorder(body);
    };
    // The test also does the work: a body that is no longer blown loses the push before it leaves
    // the list, and a null one is just dropped.
    std::erase_if(pushedBodies, [&](Ref<JX_Physics> body) {
        if (isBlown(body)) return false;
        // A body that has reset itself, as a broken box does, has lost the push already.
        if (body && body->GetVelocityModifier() != Vec3())
            body->SetVelocityModifier(body->GetVelocityModifier() - windForceVector);
        return true;
    });
    for (const auto body : physicsTrigger->GetInsideTriggerObjects()) {
        // Without the look into pushedBodies, a body would gain the push again in each update.
        if (!isBlown(body) || std::ranges::count(pushedBodies, body) > 0) continue;
        body->SetVelocityModifier(body->GetVelocityModifier() + windForceVector);
        pushedBodies.push_back(body);
    }
}

void JX_WindForce::UpdateFogs() {
    // With the default of 5 seconds, a gust begins by taking 2 off the scroll rate, and this
    // shrinks to 0 by its end.
    const float gust = windPushing ? kFogSpeedPerGustSecond * totTimeWindPushing : 0;
    for (std::size_t i = 0; i < fogsToControl.size(); ++i)
        fogsToControl[i]->uvAnimationRate.x = fogsToControlInitialSpeed[i] - gust;
    for (const auto fog : fogsToFade) fog->SetAlpha(windControl->FogAlpha());
}

bool JX_WindForce::IsZezoInside() const {
    return std::ranges::any_of(physicsTrigger->GetInsideTriggerObjects(),
                               [](auto body) { return body && JX_GameWorldManager::Instance->IsZezo(body); });
}

bool JX_WindForce::IsZezoAtBorder(Ref<JX_Physics> body) const {
    const JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    // Other bodies may be blown past the screen's edge, and so may the Zezo in another camera
    // mode.
    if (!world.IsZezo(body) || world.GetCameraMode() != CameraMode::CameraNormal) return false;
    const JX_ScreenManager& screens = *JX_ScreenManager::Instance;
    return screens.IsAtScreenBorder(body->GetPosition(), windDirection,
                                    body->GetWidth() / screens.screenWidthFactorInPixels);
}
