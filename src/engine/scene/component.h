#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class DrawQueue;
class Overlay;
template <class T>
class Schema;

/// One behaviour of an object. A derived class overrides the callbacks that it needs and declares its data and
/// message handlers in `static void Describe(Schema<Derived>&)`.
///
/// Constructors and destructors also run for the inert copies inside templates, so they must leave the world alone.
class Component : public Referent {
public:
    virtual ~Component() = default;

    static void Describe(Schema<Component>& schema);

    // Callbacks need an active object and, OnCreate and OnDestroy aside, an enabled component.

    /// Inside instantiation, once all fields are set; for an inactive object, when it is first activated.
    virtual void OnCreate() {}
    /// Before the component's first step.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// After every OnUpdate and routine of the frame.
    virtual void OnLateUpdate() {}
    /// Just before references to the object turn false; only if OnCreate ran.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    /// The pointer went down and up again over this object's renderer.
    virtual void OnClick() {}
    /// The immediate-mode pass, once a frame after the late steps.
    virtual void OnOverlay(Overlay& /*overlay*/) {}
    /// For the engine's renderers and cameras; runs only in frames that are drawn.
    virtual void OnDraw(DrawQueue& /*queue*/) {}

    /// The object that carries this component, and with it the transform.
    Object& Owner() const { return *owner; }
    const std::string& Name() const { return owner->Name(); }
    const ClassInfo& Class() const { return *classInfo; }

    /// A disabled component gets no callbacks, but still messages. In data the flag is `enabled`.
    bool IsComponentEnabled() const { return enabled; }
    void SetComponentEnabled(bool value) { enabled = value; }

    template <class T>
    Ref<T> GetComponent() const {
        return owner->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return owner->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return owner->GetComponentsInChildren<T>(inactive);
    }

    /// Runs the routine up to its first wait. It ends early when its object is destroyed or deactivated.
    RoutineHandle StartRoutine(Routine routine);
    /// The same, under a name by which StopRoutines finds it.
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

private:
    friend class Object;
    friend class World;

    Object* owner = nullptr;
    const ClassInfo* classInfo = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
};

}  // namespace engine
