#pragma once

#include <string_view>

#include "engine/engine.h"

/// A component of the child of that name. Its absence is a fault in the data, and is logged.
template <class T>
Ref<T> PartOf(const Object& whole, std::string_view childName) {
    const Ref<Object> child = whole.FindChild(childName);
    const Ref<T> part = child ? child->GetComponent<T>() : nullptr;
    if (!part) engine::LogError("{} lacks its part \"{}\"", whole.Name(), childName);
    return part;
}
