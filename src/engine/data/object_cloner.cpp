/*
 * Copies an object tree in two passes that share one remap. The first builds the twin objects and
 * components and pairs each original with its copy; the second copies the components' fields
 * through the finished remap.
 */
#include "engine/data/object_cloner.h"

namespace engine {

std::unique_ptr<Object> ObjectCloner::Clone(const Object& original) {
    ObjectCloner cloner;
    auto copy = cloner.CopyTree(original);
    // Fields go last, when every object that they can point at has its copy.
    for (const auto& [from, to] : cloner.components) from->Class().Copy(from, to, cloner.remap);
    // CopyTree copied the local pose, which is relative to the original's parent. The copy has no
    // parent, so the world pose replaces it, while the scale stays the local one.
    copy->SetLocalPosition(original.Position());
    copy->SetLocalRotation(original.Rotation());
    return copy;
}

std::unique_ptr<Object> ObjectCloner::CopyTree(const Object& original) {
    auto copy = std::make_unique<Object>(original.name);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->active = original.active;
    copy->localPosition = original.localPosition;
    copy->localRotation = original.localRotation;
    copy->localEulerAngles = original.localEulerAngles;
    copy->hasEulerAngles = original.hasEulerAngles;
    copy->localScale = original.localScale;
    remap.Add(original, *copy);

    for (const auto& component : original.components) {
        Component& twin = copy->AddComponent(component->Class());
        remap.Add(*component, twin);
        components.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original.children) copy->Adopt(CopyTree(*child));
    return copy;
}

}  // namespace engine
