/*
 * Holds rules about how framework components depend on each other. Each rule goes through the
 * audit's subjects, gathers components by type and reports those that could not work in play; it
 * reads their fields without running them. Some rules skip templates, which may be completed by
 * the scene that uses them.
 */
#include <algorithm>

#include "framework/boot/level_loader.h"
#include "framework/camera/screen.h"
#include "framework/graphics/graphics_component.h"
#include "framework/logic/logic_trigger.h"
#include "framework/manager.h"
#include "hud/elements/hud_element.h"
#include "level/flow/logic_check_point.h"
#include "playtest/checks/audit.h"
#include "playtest/checks/rules.h"
#include "terrain/physics/physics.h"

namespace playtest {
namespace {

/// Whether something on the object or above it hears "Initialize" and "Pause", and so can pass them on.
bool HasOwner(Ref<Object> object) {
    // Starts with the object itself and climbs until there is no parent. Any one of the three
    // kinds is enough.
    for (; object; object = object->Parent()) {
        if (object->GetComponent<JX_Logic>() || object->GetComponent<JX_HudElement>()) return true;
        if (object->GetComponent<JX_Manager>()) return true;
    }
    return false;
}

// Reports each component and not each object, so two orphans on one object give two findings.
template <class T>
void ReportOrphans(Audit& audit, const Subject& scene) {
    for (const auto component : scene.All<T>()) {
        if (!HasOwner(component->Owner())) {
            audit.Report(scene, *component, "is never initialised or paused: give its object a JX_Logic");
        }
    }
}

}  // namespace

void CheckBodiesAndSpritesHaveOwners(Audit& audit) {
    for (const Subject& subject : audit.subjects) {
        // A template may be a part that finds its owner where it is used.
        if (!subject.isScene) continue;
        ReportOrphans<JX_Physics>(audit, subject);
        ReportOrphans<JX_GraphicsComponent>(audit, subject);
    }
}

void CheckTriggersCanFire(Audit& audit) {
    for (const Subject& subject : audit.subjects) {
        for (const auto trigger : subject.All<JX_LogicTrigger>()) {
            // Both conditions are needed: a trigger that starts in another state passes, and so
            // does one that starts in Idle and has such a state. Templates are held to this too.
            if (trigger->initialState == LogicState::Idle && !trigger->HasIdleState()) {
                audit.Report(subject, *trigger, "never fires from Idle: set its initialState");
            }
        }
    }
}

void CheckLevelsHaveRoomsAndAStart(Audit& audit) {
    for (const Subject& subject : audit.subjects) {
        const auto loaders = subject.All<JX_LevelLoader>();
        // A level loader is what marks a scene as a level; scenes without one need no rooms or
        // checkpoint. The checks below are independent, so one level can give several findings.
        if (!subject.isScene || loaders.empty()) continue;
        if (loaders.size() > 1) audit.Report(subject, "has more than one level loader");
        if (subject.All<JX_Screen>().empty()) audit.Report(subject, "has no JX_Screen");
        // This also holds for an empty list, so a level with no checkpoints at all gets the same
        // finding as one where none is marked as the start.
        if (std::ranges::none_of(subject.All<JX_LogicCheckPoint>(), [](auto at) { return at->startingCheckPoint; })) {
            audit.Report(subject, "has no starting checkpoint");
        }
    }
}

}  // namespace playtest
