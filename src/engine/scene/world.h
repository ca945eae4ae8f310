#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/class_info.h"
#include "engine/data/resources.h"
#include "engine/io/input.h"
#include "engine/io/services.h"
#include "engine/scene/guard.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene.h"

namespace engine {

class Registry;

/// Owns every live object and runs the frame. One world exists at a time; game code reaches it through scene.h.
class World {
public:
    World(const Registry& registry, DataFolders folders, Services services);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    /// One frame, up to but without drawing.
    void Step();

    /// Calls `call(component)` for each enabled component of an active object whose class overrides the callback.
    template <class Call>
    void Run(Callback callback, Call&& call) {
        // Components that the calls create join the list, and wait for the next pass.
        // The list may grow during a call, so it is walked by index up to its size at the start.
        const auto& listeners = ListenersOf(callback);
        const std::size_t count = listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component& component = *listeners[i];
            if (component.enabled && component.owner->active) Guard(component, [&] { call(component); });
        }
    }

    /// The window lost or regained the focus, which is also the application's pause notice.
    void NotifyFocus(bool focused);
    /// Gives the quit notice, once, and marks the run as over.
    void Shutdown();
    void RequestQuit() { quitRequested = true; }
    bool IsRunning() const { return !shutDown; }

    /// Brings an inert tree to life as a new root.
    Ref<Object> Spawn(std::unique_ptr<Object> root);
    void DestroyLater(Ref<Object> object) { doomed.push_back(object); }
    void DestroyNow(Object& object);
    std::span<Object* const> Objects() const { return objects; }
    std::span<const std::unique_ptr<Object>> Roots() const { return roots; }

    void RequestScene(std::string name);
    SceneLoad SceneLoadStatus() const { return sceneLoad; }
    const std::string& SceneName() const { return sceneName; }
    /// How many scenes have been loaded; tells a reload from no change.
    int ScenesLoaded() const { return scenesLoaded; }

    struct Time {
        float delta = 0;
        float scale = 1;
        double game = 0;
        int frame = 0;
    };
    const Time& GetTime() const { return time; }
    void SetTimeScale(float scale) { time.scale = scale; }

    const Services& GetServices() const { return services; }
    Input& GetInput() { return input; }
    Resources& GetResources() { return resources; }
    RoutineScheduler& Routines() { return routines; }
    std::shared_ptr<void>& LocalSlot(TypeTag type);

private:
    friend class Object;

    std::vector<Component*>& ListenersOf(Callback callback) { return listeners[static_cast<std::size_t>(callback)]; }
    void AdvanceTime();
    void LoadRequestedScene();
    void Enlist(Object& object);
    void Enlist(Component& component);
    void Create(Object& object);
    void CreateFrom(std::size_t firstObject);
    void StartNewComponents();
    void DestroyDoomed();
    void FreeDestroyed();
    std::unique_ptr<Object> Unlink(Object& object);
    void Link(std::unique_ptr<Object> object, Object* parent);

    Services services;
    Input input;
    Resources resources;
    RoutineScheduler routines;
    std::vector<std::pair<TypeTag, std::shared_ptr<void>>> locals;

    std::vector<std::unique_ptr<Object>> roots;
    std::vector<Object*> objects;  // in order of creation; destroyed ones stay, inactive, until the frame ends
    std::array<std::vector<Component*>, kCallbackCount> listeners;
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Object>> graveyard;
    int lastInstanceId = 0;

    Time time;
    double lastFrameAt = 0;
    std::string sceneName;
    std::string requestedScene;
    SceneLoad sceneLoad = SceneLoad::Idle;
    int scenesLoaded = 0;
    bool quitRequested = false;
    bool shutDown = false;
};

}  // namespace engine
