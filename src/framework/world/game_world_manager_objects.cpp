/*
 * Creates, reuses and destroys game objects and keeps the logic list, physics and audio informed
 * about their parts. A new object is initialized, reset on request and then registered; a recycled
 * one is only moved and reset. Destruction first takes each part out of those services and then
 * hands the object to the engine.
 */
#include "framework/logic/logic.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "services/audio/audio_manager.h"
#include "terrain/physics/physics.h"
#include "terrain/physics/physics_manager.h"

namespace {

/// The visitor may create and destroy objects.
template <class Visitor>
void VisitChildrenFirst(Ref<Object> object, const Visitor& visit) {
    if (!object) return;
    for (const auto child : object->Children()) VisitChildrenFirst(child, visit);
    // Tested again, because a visit to a child may have destroyed this object.
    if (object) visit(*object);
}

}  // namespace

Ref<Object> JX_GameWorldManager::CreateGameObject(Ref<Object> original, Vec3 position, Quat rotation, bool reset) {
    const auto object = engine::Instantiate(original, position, rotation);
    SendMessageInitialize(object);
    if (reset) SendMessageReset(object);
    // Comes last, so that logic is listed only after its messages have been handled.
    AddGameWorldManagerStuff(object);
    return object;
}

void JX_GameWorldManager::RecycleGameObject(Ref<Object> object, Vec3 position, Quat rotation) {
    object->SetPosition(position);
    object->SetRotation(rotation);
    // The new place is set beforehand, so handlers of the reset already see it.
    SendMessageReset(object);
}

void JX_GameWorldManager::DestroyGameObject(Ref<Object> object, bool immediate) {
    VisitChildrenFirst(object, [this](Object& part) {
        if (const auto body = part.GetComponent<JX_Physics>()) {
            JX_PhysicsManager::Instance->RemovePhysicsObjectFromManager(body);
        }
        for (const auto logic : part.GetComponents<JX_Logic>()) RemoveLogicObject(logic);
        JX_AudioManager::Instance->RemoveGameObjectFx(&part);
        JX_AudioManager::Instance->RemoveGameObjectVoice(&part);
    });
    // The visit above needs the components, so the engine call has to follow it.
    immediate ? engine::DestroyImmediate(object) : engine::Destroy(object);
}

void JX_GameWorldManager::AddGameWorldManagerStuff(Ref<Object> object) {
    if (!canStartUpdating || !object) return;
    object->VisitTree([this](Object& part) {
        JX_AudioManager::Instance->AddGameObjectVoice(&part);
        JX_AudioManager::Instance->AddGameObjectFx(&part);
        for (const auto logic : part.GetComponents<JX_Logic>()) AddLogicObject(logic, true);
    });
}

// Null is ignored, so callers can pass the result of a component lookup directly.
void JX_GameWorldManager::AddLogicObject(Ref<JX_Logic> logic, bool hasToSort) {
    if (!logic) return;
    logicObjects.Add(logic);
    if (hasToSort) logicObjects.RequestSort();
}

void JX_GameWorldManager::SendMessageInitialize(Ref<Object> object) {
    VisitChildrenFirst(object, [](Object& part) { part.Send(msg::Initialize); });
}

void JX_GameWorldManager::SendMessageReset(Ref<Object> object) {
    VisitChildrenFirst(object, [](Object& part) {
        // A part receives all three messages before its parent receives the first, so a child's
        // LateReset precedes its parent's PreReset.
        for (const auto& message : {msg::PreReset, msg::Reset, msg::LateReset}) part.Send(message);
    });
}
