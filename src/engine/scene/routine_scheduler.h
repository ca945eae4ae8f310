#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Keeps the running routines and resumes each, in the order started, when its wait is over.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, std::string_view name, Routine routine);
    void Stop(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    void StopAll(const Object& object);

    /// Waits that begin in this frame count from the given game time.
    void BeginFrame(double gameTime);
    void ResumeDue();
    /// Frees the routines that have ended. None may be running.
    void Sweep();

private:
    struct Entry {
        RoutineHandle handle;
        Component* owner;
        std::string name;
        Routine routine;
        int suspendedInFrame = 0;
        double wakeTime = 0;
        bool ended = false;
    };

    void Resume(Entry& entry);
    bool IsDue(const Entry& entry) const;

    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t lastId = 0;
    int frame = 0;
    double now = 0;
};

}  // namespace engine
