/*
 * Ties a component to the world's routine scheduler, handing over itself and a name with each
 * call, and logs what its code throws.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/data/schema.h"
#include "engine/scene/world.h"

namespace engine {

void Component::Describe(Schema<Component>& schema) {
    schema.Field("enabled", &Component::enabled);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return StartRoutine({}, std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    // On an inert or inactive object the caller gets a handle with id 0. The routine is destroyed
    // without having run, because its coroutine starts suspended.
    if (!owner->IsLive() || !owner->IsActive()) return {};
    return World::Current().Routines().Start(*this, name, std::move(routine));
}

void Component::StopRoutines(std::string_view name) {
    World::Current().Routines().Stop(*this, name);
}

void Component::StopAllRoutines() {
    World::Current().Routines().StopAll(*this);
}

void ReportFault(const Component& component, const std::exception& fault) {
    LogError("{} on \"{}\": {}", component.Class().name, component.Name(), fault.what());
}

}  // namespace engine
