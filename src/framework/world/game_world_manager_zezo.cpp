/*
 * Keeps track of the current Zezo, switches it on and off and exchanges one form for another.
 * SetZezoType disables the old form, obtains the new one, lets it take over the old one's place,
 * and keeps the old object for the next change. Enabling and disabling keep the object's parts,
 * the logic list and the physics body in step. initialZezoMaxSpeedX holds the normal top speed of
 * the current form, from which god mode is worked out.
 */
#include <array>

#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "level/zezo/logic_zezo.h"
#include "level/zezo/logic_zezo_aura.h"
#include "services/audio/audio_manager.h"
#include "services/profiles/game_event.h"
#include "terrain/physics/physics_character.h"
#include "terrain/physics/physics_manager.h"

namespace {

constexpr float kGodModeSpeedFactor = 3;

/// The objects below a Zezo that are switched with it. A form may lack the aura.
std::array<Ref<Object>, 3> PartsOf(const Object& zezo) {
    return {zezo.FindDescendant("ZezoPhysics"), zezo.FindDescendant("ZezoSprite"), zezo.FindDescendant("ZezoAura")};
}

}  // namespace

// Accepts null, which leaves no current Zezo and a top speed of 0.
void JX_GameWorldManager::SetZezo(Ref<JX_LogicZezo> newZezo, ZezoType zezoType) {
    zezo = newZezo;
    currentZezoType = zezoType;
    if (zezo) zezo->Owner().Send(msg::Initialize);
    // Read after Initialize and before SetGodMode, which overwrites this very field with the
    // multiplied speed.
    initialZezoMaxSpeedX = zezo ? zezo->GetZezoPhysics()->maxVelocityDefault.x : 0;
    SetGodMode(godModeActivated);
}

void JX_GameWorldManager::SetZezoType(ZezoType zezoType, Ref<Object> newZezoGameObject) {
    if (zezoType == currentZezoType) return;
    // Once that level has been cleared, the change into the baby is refused.
    if (zezoType == ZezoType::BabyZezo && EventHappened(GameEvent::ClearedLevelWithBabyZezoTransform)) return;

    const auto oldZezo = zezo;
    const ZezoType oldType = std::exchange(currentZezoType, zezoType);
    // Done while zezo still refers to the old form, so isZezoEnabled follows it. Without an old
    // Zezo nothing happens.
    SetZezoEnabled(false, oldZezo);

    zezo = (newZezoGameObject ? newZezoGameObject : ProvideZezo(zezoType, oldZezo))->GetComponent<JX_LogicZezo>();
    JX_LogicZezo::Instance = zezo;
    JX_LogicZezoAura::Instance = zezo->GetAura();
    SetZezoEnabled(true, zezo);
    // EnableZezo leaves the body disabled, so it is set going here.
    zezo->GetZezoPhysics()->Enable();
    JX_PhysicsManager::Instance->AddPhysicsObject(zezo->GetZezoPhysics());
    if (oldZezo) TakeOverFrom(oldZezo);
    // Must follow ProvideZezo, which may have taken the new form out of this single slot. Changing
    // from A to B and back thus reuses A and leaves B in the slot.
    SetReusedZezo(oldZezo ? &oldZezo->Owner() : nullptr, oldType);

    // Each form has a top speed of its own.
    initialZezoMaxSpeedX = zezo->GetZezoPhysics()->maxVelocityDefault.x;
    // Needs the top speed just read, because god mode multiplies that value.
    if (godModeActivated) SetGodMode(true);
}

void JX_GameWorldManager::SetReusedZezo(Ref<Object> object, ZezoType zezoType) {
    reusedZezo = object;
    reusedZezoType = zezoType;
}

// The stored object serves only if it has the wanted type; otherwise a new one is made from the
// template named after the type. A reused object is reset at the old Zezo's place.
Ref<Object> JX_GameWorldManager::ProvideZezo(ZezoType zezoType, Ref<JX_LogicZezo> oldZezo) {
    if (!reusedZezo || reusedZezoType != zezoType) {
        return CreateGameObject(engine::Template::Load(engine::NameOf(zezoType)));
    }
    if (oldZezo) RecycleGameObject(reusedZezo, oldZezo->Owner().Position(), oldZezo->Owner().Rotation());
    return reusedZezo;
}

void JX_GameWorldManager::TakeOverFrom(Ref<JX_LogicZezo> oldZezo) {
    const auto oldBody = oldZezo->GetZezoPhysics();
    JX_AudioManager::Instance->RemoveGameObjectFx(&oldZezo->Owner());
    zezo->GetZezoPhysics()->SetPositionWithoutDetectingCollisions(oldBody->GetPosition());
    zezo->GetZezoPhysics()->SetGrounded(true);
    if (zezo->GetAura() && oldZezo->GetAura())
        zezo->GetAura()->Owner().SetPosition(oldZezo->GetAura()->Owner().Position());
    zezo->Reset();

    // God mode may have raised this speed. The member still holds the old form's normal value
    // here, as SetZezoType updates it later, so the stored object gets its own speed back.
    oldBody->maxVelocityDefault.x = initialZezoMaxSpeedX;
    DisableZezo(oldZezo);
    JX_PhysicsManager::Instance->RemovePhysicsObjectFromManager(oldBody);
}

// Does nothing without a current Zezo, even if another one is passed in. isZezoEnabled describes
// the current one only.
void JX_GameWorldManager::SetZezoEnabled(bool enabled, Ref<JX_LogicZezo> logicZezo) {
    if (!zezo || !logicZezo) return;
    if (logicZezo == zezo) isZezoEnabled = enabled;
    enabled ? EnableZezo(logicZezo) : DisableZezo(logicZezo);
}

void JX_GameWorldManager::EnableZezo(Ref<JX_LogicZezo> logicZezo) {
    logicZezo->Owner().SetActive(true);
    AddLogicObject(logicZezo, true);
    for (const auto part : PartsOf(logicZezo->Owner())) {
        if (!part) continue;
        part->SetActive(true);
        if (const auto sprite = part->GetComponent<JX_GraphicsSpriteWithMultipleAtlas>()) sprite->Enable();
        // A part without logic yields null here, which AddLogicObject ignores.
        AddLogicObject(part->GetComponent<JX_Logic>(), true);
    }
    // The body waits for the reset, or for whoever enabled the Zezo, to set it going.
    logicZezo->GetZezoPhysics()->Disable();
    JX_AudioManager::Instance->AddGameObjectFx(&logicZezo->Owner());
}

void JX_GameWorldManager::DisableZezo(Ref<JX_LogicZezo> logicZezo) {
    logicZezo->GetZezoPhysics()->Disable();
    RemoveLogicObject(logicZezo);
    for (const auto part : PartsOf(logicZezo->Owner())) {
        if (!part) continue;
        if (const auto sprite = part->GetComponent<JX_GraphicsSpriteWithMultipleAtlas>()) sprite->Disable();
        RemoveLogicObject(part->GetComponent<JX_Logic>());
    }
    logicZezo->Owner().SetActiveRecursively(false);
}

// Without a Zezo, or in a menu, the result is the origin, which callers cannot tell from a real
// position there.
Vec3 JX_GameWorldManager::GetZezoPosition() const {
    return zezo && !isMenuMode ? zezo->GetZezoPhysics()->GetPosition() : Vec3();
}

// Compares the owning objects, so any physics component on the object that holds the Zezo's body
// matches.
bool JX_GameWorldManager::IsZezo(Ref<JX_Physics> body) const {
    return zezo && body && &body->Owner() == &zezo->GetZezoPhysics()->Owner();
}

Ref<JX_Terrain> JX_GameWorldManager::GetCurrentTerrain() const {
    return zezo ? zezo->GetCurrentTerrain() : nullptr;
}

// The wish is kept even without a Zezo; SetZezo applies it when one arrives.
void JX_GameWorldManager::SetGodMode(bool activated) {
    godModeActivated = activated;
    if (!zezo) return;
    // Starts from the stored normal speed, so repeated calls do not add up: 200 becomes 600, stays
    // 600 on a second call, and returns to 200 when switched off.
    zezo->GetZezoPhysics()->maxVelocityDefault.x = initialZezoMaxSpeedX * (activated ? kGodModeSpeedFactor : 1);
    zezo->SetIgnoreObjectCollisions(activated);
}
