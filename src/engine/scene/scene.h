#pragma once

// The running world as game code sees it. Each function here acts on World::Current().

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/template.h"
#include "engine/scene/component.h"

namespace engine {

// Creating and destroying.

/// An empty object at the origin.
Ref<Object> CreateObject(std::string name);

/// A deep copy of a template or of a live object, as a new root with the original's name. Declared fields are copied,
/// with inner references pointing into the copy and assets shared; all other members start afresh.
Ref<Object> Instantiate(Ref<Object> original);
/// The same at a world position, with the original's rotation or the given one.
Ref<Object> Instantiate(Ref<Object> original, Vec3 position);
Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Quat rotation);

/// Destroys the object and its subtree when the frame ends. None, or one already destroyed, is fine.
void Destroy(Ref<Object> object);
/// The same at once: references turn false and the parent loses the child before this returns.
void DestroyImmediate(Ref<Object> object);

// Finding. These see active objects only, in the order of their creation (parents before children).

Ref<Object> Find(std::string_view name);
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);
std::vector<Ref<Object>> ActiveObjects();
/// Every object without a parent, active or not.
std::vector<Ref<Object>> RootObjects();

namespace detail {
std::span<Object* const> AllObjects();
std::shared_ptr<void>& WorldLocalSlot(TypeTag type);
}  // namespace detail

template <class T>
Ref<T> FindComponent() {
    for (const Object* object : detail::AllObjects()) {
        if (const Ref<T> match = object->IsActive() ? object->GetComponent<T>() : nullptr) return match;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> matches;
    for (const Object* object : detail::AllObjects()) {
        if (object->IsActive()) object->AppendComponents(matches);
    }
    return matches;
}

/// The one instance of a plain class in this world, made on first use: for singletons that are not components.
template <class T>
T& WorldLocal() {
    if (!detail::WorldLocalSlot(TagOf<T>())) {
        auto instance = std::make_shared<T>();
        detail::WorldLocalSlot(TagOf<T>()) = std::move(instance);
    }
    return *static_cast<T*>(detail::WorldLocalSlot(TagOf<T>()).get());
}

// Scenes.

enum class SceneLoad { Idle, Pending, Failed };

/// Replaces the scene at the start of the next frame. If its data is refused, that is logged, the running scene stays
/// and the status is Failed until the next request.
void LoadScene(std::string name);
SceneLoad SceneLoadStatus();
const std::string& SceneName();

/// Ends the application after this frame; OnApplicationQuit runs first.
void Quit();

// Time, in seconds.

/// This frame's length: capped at 1/3 s, then scaled.
float DeltaTime();
/// The sum of all frame times.
float GameTime();
/// The clock's time since start-up, unscaled; it moves on within a frame.
float RealTime();
int FrameCount();
float TimeScale();
/// Takes effect with the next frame.
void SetTimeScale(float scale);

// Chance.

/// In [0, 1], both ends included.
float RandomValue();
/// a + RandomValue() × (b − a).
float RandomRange(float a, float b);
/// From a up to but never b, whichever way round they are; a when they are equal.
int RandomInt(int a, int b);

}  // namespace engine
