#include "level/triggers/logic_give_eliminate_alpha_trigger.h"

#include "engine/graphics/renderer.h"
#include "framework/graphics/animated_uv.h"
#include "hud/hud_manager.h"

namespace {

constexpr float kFadeSeconds = 5;

}  // namespace

void JX_LogicGiveEliminateAlphaTrigger::Describe(engine::Schema<JX_LogicGiveEliminateAlphaTrigger>& schema) {
    schema.Extends<JX_LogicZezoTrigger>()
        .Required("aUV", &JX_LogicGiveEliminateAlphaTrigger::aUV)
        .Required("accelerometerMat", &JX_LogicGiveEliminateAlphaTrigger::accelerometerMat)
        .Required("normalMat", &JX_LogicGiveEliminateAlphaTrigger::normalMat);
}

void JX_LogicGiveEliminateAlphaTrigger::Initialize() {
    // The fader holds on to the material that it finds, so this is not done twice.
    if (!IsInitialized()) {
        const bool isTilt = JX_HudManager::Instance->GetHudMode() == HudMode::Accelerometer;
        GetComponent<engine::Renderer>()->SetSharedMaterial(isTilt ? accelerometerMat : normalMat);
    }
    JX_LogicZezoTrigger::Initialize();
}

void JX_LogicGiveEliminateAlphaTrigger::PhysicsTriggerEnter(Ref<JX_Physics> body) {
    if (!std::exchange(oneTimeTrigger, true)) Fade(true);
    JX_LogicZezoTrigger::PhysicsTriggerEnter(body);
}

void JX_LogicGiveEliminateAlphaTrigger::PhysicsTriggerExit(Ref<JX_Physics> body) {
    // A hint that is already going, or gone, must not flare up again.
    if (!aUV->ELIMINATEALPHA) Fade(false);
    JX_LogicZezoTrigger::PhysicsTriggerExit(body);
}

void JX_LogicGiveEliminateAlphaTrigger::Fade(bool in) {
    aUV->GIVEALPHA = in;
    aUV->ELIMINATEALPHA = !in;
    aUV->SETCOLOR = false;
    // The fade-out starts from the alpha reached. A finished fade-in has rewound its counter.
    aUV->timeToFade = aUV->timeToReach == kFadeSeconds ? kFadeSeconds : kFadeSeconds - aUV->timeToReach;
}
