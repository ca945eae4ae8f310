/*
 * Forwards the functions that game code calls to the current world and its services, so a World
 * must exist before they are used. Searches walk the world's object list in order and skip
 * inactive objects. Functions that make objects prepare a separate tree first and then hand it to
 * Spawn, which runs the creation callbacks before it returns.
 */
#include "engine/scene/scene.h"

#include <cstdlib>

#include "engine/data/object_cloner.h"
#include "engine/io/display.h"
#include "engine/io/files.h"
#include "engine/io/system.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

const Services& CurrentServices() {
    return World::Current().GetServices();
}

template <class Predicate>
Ref<Object> FirstActive(Predicate matches) {
    for (Object* object : detail::AllObjects()) {
        if (object->IsActive() && matches(*object)) return object;
    }
    return nullptr;
}

template <class Predicate>
std::vector<Ref<Object>> AllActive(Predicate matches) {
    // References are copied out, so the caller may create or destroy objects while walking the
    // result.
    std::vector<Ref<Object>> found;
    for (Object* object : detail::AllObjects()) {
        if (object->IsActive() && matches(*object)) found.emplace_back(object);
    }
    return found;
}

}  // namespace

std::span<Object* const> detail::AllObjects() {
    return World::Current().Objects();
}

std::shared_ptr<void>& detail::WorldLocalSlot(TypeTag type) {
    return World::Current().LocalSlot(type);
}

Ref<Object> CreateObject(std::string name) {
    return World::Current().Spawn(std::make_unique<Object>(std::move(name)));
}

Ref<Object> Instantiate(Ref<Object> original) {
    return World::Current().Spawn(ObjectCloner::Clone(*original));
}

Ref<Object> Instantiate(Ref<Object> original, Vec3 position) {
    return Instantiate(original, position, original->Rotation());
}

Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Quat rotation) {
    auto copy = ObjectCloner::Clone(*original);
    // Placed before Spawn, so that OnCreate already sees the final position. The copy has no
    // parent, so local means world here.
    copy->SetLocalPosition(position);
    copy->SetLocalRotation(rotation);
    return World::Current().Spawn(std::move(copy));
}

void Destroy(Ref<Object> object) {
    // An object queued twice is still destroyed once: its second reference is false by the time
    // the queue reaches it.
    if (object && object->IsLive()) World::Current().DestroyLater(object);
}

void DestroyImmediate(Ref<Object> object) {
    if (object && object->IsLive()) World::Current().DestroyNow(*object);
}

Ref<Object> Find(std::string_view name) {
    return FirstActive([&](const Object& object) { return object.Name() == name; });
}

Ref<Object> FindWithTag(std::string_view tag) {
    return FirstActive([&](const Object& object) { return object.Tag() == tag; });
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
    return AllActive([&](const Object& object) { return object.Tag() == tag; });
}

std::vector<Ref<Object>> ActiveObjects() {
    return AllActive([](const Object&) { return true; });
}

std::vector<Ref<Object>> RootObjects() {
    std::vector<Ref<Object>> snapshot;
    for (const auto& root : World::Current().Roots()) snapshot.emplace_back(root.get());
    return snapshot;
}

void LoadScene(std::string name) {
    World::Current().RequestScene(std::move(name));
}

SceneLoad SceneLoadStatus() {
    return World::Current().SceneLoadStatus();
}

const std::string& SceneName() {
    return World::Current().SceneName();
}

void Quit() {
    World::Current().RequestQuit();
}

float DeltaTime() {
    return World::Current().GetTime().delta;
}

float GameTime() {
    // The sum is kept as a double and narrowed here, so that small frame times are not lost from a
    // long total.
    return static_cast<float>(World::Current().GetTime().game);
}

float RealTime() {
    return static_cast<float>(CurrentServices().clock->Now());
}

int FrameCount() {
    return World::Current().GetTime().frame;
}

float TimeScale() {
    return World::Current().GetTime().scale;
}

void SetTimeScale(float scale) {
    World::Current().SetTimeScale(scale);
}

float RandomValue() {
    constexpr int kMantissaBits = 24;
    // A float holds each whole number up to 2^24 − 1 = 16777215 exactly. Of 32 random bits the top
    // 24 are used: all zeros give 0 and all ones give exactly 1.
    constexpr float kLargest = (1 << kMantissaBits) - 1;
    return static_cast<float>(CurrentServices().random->Next() >> (32 - kMantissaBits)) / kLargest;
}

float RandomRange(float a, float b) {
    return a + RandomValue() * (b - a);
}

int RandomInt(int a, int b) {
    // Widened to 64 bits, so that the distance between far-apart bounds does not overflow. For a =
    // 2 and b = 5 there are 3 choices; a draw of 2^31 gives 3 × 2^31 / 2^32, cut to 1, so the
    // result is 3. With the bounds swapped it is 5 − 1 = 4.
    const auto choices = static_cast<std::uint64_t>(std::abs(std::int64_t{b} - a));
    const auto step = static_cast<std::int64_t>(CurrentServices().random->Next() * choices >> 32);
    return static_cast<int>(a < b ? a + step : a - step);
}

Resources& GetResources() {
    return World::Current().GetResources();
}

Input& GetInput() {
    return World::Current().GetInput();
}

Display& GetDisplay() {
    return *CurrentServices().display;
}

Files& GetFiles() {
    return *CurrentServices().files;
}

System& GetSystem() {
    return *CurrentServices().system;
}

}  // namespace engine
