/*
 * Runs coroutines a stretch at a time. A routine runs up to its first wait inside Start; ResumeDue
 * then continues those whose time has come and whose awaited routine has ended. Stopping just
 * marks an entry, and Sweep erases the marked ones later, so a pass can go on by index whatever
 * its routines start or stop.
 */
#include "engine/scene/routine_scheduler.h"

#include <algorithm>

#include "engine/scene/guard.h"

namespace engine {

RoutineHandle RoutineScheduler::Start(Component& owner, std::string_view name, Routine routine) {
    Entry& entry =
        *entries.emplace_back(new Entry{RoutineHandle{++lastId}, &owner, std::string(name), std::move(routine)});
    Resume(entry);
    return entry.handle;
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
    if (name.empty()) return;
    for (auto& entry : entries) entry->ended |= entry->owner == &owner && entry->name == name;
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& entry : entries) entry->ended |= entry->owner == &owner;
}

void RoutineScheduler::StopAll(const Object& object) {
    for (auto& entry : entries) entry->ended = entry->ended || &entry->owner->Owner() == &object;
}

void RoutineScheduler::BeginFrame(double gameTime) {
    ++frame;
    now = gameTime;
}

void RoutineScheduler::ResumeDue() {
    // A routine that resumes may start others; they wait for the next frame, and no iterator is kept across a resume.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (IsDue(*entries[i])) Resume(*entries[i]);
    }
}

void RoutineScheduler::Sweep() {
    std::erase_if(entries, [](const auto& entry) { return entry->ended; });
}

void RoutineScheduler::Resume(Entry& entry) {
    const auto coroutine = entry.routine.coroutine;
    Guard(*entry.owner, [&] { coroutine.resume(); });
    // Added to the flag rather than assigned, so that a routine stopped during its own resume
    // stays ended.
    entry.ended |= coroutine.done();
    entry.suspendedInFrame = frame;
    // With now at 10 and a wait of 0.5, the routine is due in the first frame whose game time is
    // 10.5 or more.
    entry.wakeTime = now + coroutine.promise().wait.seconds;
}

bool RoutineScheduler::IsDue(const Entry& entry) const {
    if (entry.ended || entry.suspendedInFrame == frame || now < entry.wakeTime) return false;
    const RoutineHandle awaited = entry.routine.coroutine.promise().wait.routine;
    // An awaited routine that has been swept is not found, which counts as ended.
    return awaited.id == 0 || std::ranges::none_of(entries, [&](const auto& other) {
               return other->handle.id == awaited.id && !other->ended;
           });
}

}  // namespace engine
