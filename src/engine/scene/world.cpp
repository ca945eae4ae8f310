/*
 * Owns the objects and takes them through their lives. Spawn enlists a tree, links it as a root
 * and runs OnCreate; Step later runs OnStart, updates, routines and late updates; DestroyNow runs
 * OnDestroy and moves the tree to the graveyard, from which FreeDestroyed frees it. The object and
 * listener lists hold plain pointers, so entries must leave them before the graveyard is cleared.
 * New entries go to the end, which keeps the order of creation and lets a pass walk by index.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/data/object_builder.h"
#include "engine/graphics/pointer_pass.h"

namespace engine {
namespace {

constexpr float kMaxFrameSeconds = 1.0f / 3;

World* currentWorld = nullptr;

}  // namespace

World::World(const Registry& registry, DataFolders folders, Services givenServices)
    : services(givenServices), resources(registry, std::move(folders)), lastFrameAt(services.clock->Now()) {
    if (currentWorld) throw std::logic_error("there is already a world");
    currentWorld = this;
}

// OnDestroy may spawn new roots, so the loop runs until none is left. The locals outlive the
// objects, whose callbacks may still use them.
World::~World() {
    while (!roots.empty()) DestroyNow(*roots.back());
    FreeDestroyed();
    locals.clear();
    currentWorld = nullptr;
}

World& World::Current() {
    return *currentWorld;
}

void World::Step() {
    AdvanceTime();
    input.BeginFrame();
    services.input->Poll(input);
    if (sceneLoad == SceneLoad::Pending) LoadRequestedScene();

    StartNewComponents();
    Run(Callback::Update, [](Component& component) {
        // False for a component that was enabled after this frame's start pass and still awaits
        // OnStart.
        if (component.started) component.OnUpdate();
    });
    routines.ResumeDue();
    // Components made by updates or routines are started before the late updates of the same
    // frame.
    StartNewComponents();
    Run(Callback::LateUpdate, [](Component& component) {
        if (component.started) component.OnLateUpdate();
    });
    RunPointerPass(*this);

    if (quitRequested) Shutdown();
    DestroyDoomed();
    FreeDestroyed();
}

void World::NotifyFocus(bool focused) {
    Run(Callback::Focus, [&](Component& component) { component.OnApplicationFocus(focused); });
    Run(Callback::Pause, [&](Component& component) { component.OnApplicationPause(!focused); });
}

void World::Shutdown() {
    if (std::exchange(shutDown, true)) return;
    Run(Callback::Quit, [](Component& component) { component.OnApplicationQuit(); });
}

void World::AdvanceTime() {
    const double now = services.clock->Now();
    // A gap of 1 s at scale 0.5 gives 1/3 × 0.5, about 0.167 s. The rest of the gap is dropped, as
    // lastFrameAt takes the uncapped time.
    time.delta = std::min(static_cast<float>(now - lastFrameAt), kMaxFrameSeconds) * time.scale;
    time.game += time.delta;
    ++time.frame;
    lastFrameAt = now;
    routines.BeginFrame(time.game);
}

void World::RequestScene(std::string name) {
    requestedScene = std::move(name);
    sceneLoad = SceneLoad::Pending;
}

void World::LoadRequestedScene() {
    std::vector<std::unique_ptr<Object>> newRoots;
    try {
        // Built in full before the old scene is touched, so a refusal leaves nothing to undo.
        newRoots = ObjectBuilder(resources).BuildScene(requestedScene);
    } catch (const DataError& refusal) {
        LogError("scene \"{}\" not loaded: {}", requestedScene, refusal.what());
        sceneLoad = SceneLoad::Failed;
        return;
    }

    // Set before the callbacks below run, so that a scene requested by one of them stays pending
    // for the next frame.
    sceneLoad = SceneLoad::Idle;
    sceneName = requestedScene;
    ++scenesLoaded;
    for (const Ref<Object> root : RootObjects()) {
        // One root's OnDestroy may already have destroyed another, whose reference is then false.
        if (root && !root->keptAcrossScenes) DestroyNow(*root);
    }
    FreeDestroyed();
    resources.UnloadUnused();

    const std::size_t first = objects.size();
    // All roots are enlisted and linked before the first OnCreate, which can therefore find the
    // whole scene.
    for (auto& root : newRoots) {
        Enlist(*root);
        Link(std::move(root), nullptr);
    }
    CreateFrom(first);
}

Ref<Object> World::Spawn(std::unique_ptr<Object> root) {
    const Ref<Object> spawned = root.get();
    const std::size_t first = objects.size();
    Enlist(*root);
    Link(std::move(root), nullptr);
    CreateFrom(first);
    return spawned;
}

void World::Enlist(Object& root) {
    root.VisitTree([&](Object& object) {
        object.world = this;
        object.instanceId = ++lastInstanceId;
        objects.push_back(&object);
        for (const auto& component : object.components) Enlist(*component);
    });
}

void World::Enlist(Component& component) {
    // A class without a start callback counts as started at once; the others get no updates until
    // OnStart.
    component.started = !component.Class().Overrides(Callback::Start);
    for (std::size_t callback = 0; callback < kCallbackCount; ++callback) {
        if (component.Class().Overrides(static_cast<Callback>(callback))) listeners[callback].push_back(&component);
    }
}

void World::CreateFrom(std::size_t firstObject) {
    for (std::size_t i = firstObject, count = objects.size(); i < count; ++i) Create(*objects[i]);
}

void World::Create(Object& object) {
    if (!object.active) return;
    // Size and state are read afresh each time, as OnCreate may add components or destroy the
    // object.
    for (std::size_t i = 0; i < object.components.size() && !object.IsDestroyed(); ++i) {
        Component& component = *object.components[i];
        // The flag is set before the call, so that a nested Create does not repeat it.
        if (!std::exchange(component.created, true)) Guard(component, [&] { component.OnCreate(); });
    }
}

void World::StartNewComponents() {
    // What a start callback creates is started in the same pass.
    auto& waiting = ListenersOf(Callback::Start);
    for (std::size_t i = 0; i < waiting.size(); ++i) {  // NOLINT(modernize-loop-convert): the list grows
        Component& component = *waiting[i];
        if (!component.enabled || !component.owner->active) continue;
        component.started = true;
        Guard(component, [&] { component.OnStart(); });
    }
    std::erase_if(waiting, [](const Component* component) { return component->started; });
}

void World::DestroyNow(Object& root) {
    if (root.dying) return;
    std::vector<Object*> subtree;
    root.VisitTree([&](Object& object) {
        // An object already dying is left out: its OnDestroy calls belong to the outer DestroyNow.
        if (!std::exchange(object.dying, true)) subtree.push_back(&object);
    });
    for (const Object* object : subtree) {
        const std::size_t count = object->components.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component& component = *object->components[i];
            if (component.created) Guard(component, [&] { component.OnDestroy(); });
        }
    }
    // Comes after all the OnDestroy calls, during which references into the subtree still hold.
    for (Object* object : subtree) {
        routines.StopAll(*object);
        object->active = false;
        object->Retire();
        for (const auto& component : object->components) component->Retire();
    }
    graveyard.push_back(Unlink(root));
}

void World::DestroyDoomed() {
    for (std::size_t i = 0; i < doomed.size(); ++i) {  // NOLINT(modernize-loop-convert): the list grows
        if (doomed[i]) DestroyNow(*doomed[i]);
    }
    doomed.clear();
}

void World::FreeDestroyed() {
    // Swept first, since stopped routines point at components that the graveyard still owns.
    routines.Sweep();
    if (graveyard.empty()) return;
    std::erase_if(objects, [](const Object* object) { return object->dying; });
    for (auto& list : listeners)
        std::erase_if(list, [](const Component* component) { return component->owner->dying; });
    graveyard.clear();
}

std::unique_ptr<Object> World::Unlink(Object& object) {
    auto& siblings = object.parent ? object.parent->children : roots;
    const auto place = std::ranges::find(siblings, &object, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> unlinked = std::move(*place);
    siblings.erase(place);
    object.parent = nullptr;
    return unlinked;
}

void World::Link(std::unique_ptr<Object> object, Object* parent) {
    if (parent) {
        parent->Adopt(std::move(object));
    } else {
        roots.push_back(std::move(object));
    }
}

std::shared_ptr<void>& World::LocalSlot(TypeTag type) {
    for (auto& [tag, slot] : locals) {
        if (tag == type) return slot;
    }
    // The reference holds until a further slot is added, which may move the vector's contents.
    return locals.emplace_back(type, nullptr).second;
}

}  // namespace engine
