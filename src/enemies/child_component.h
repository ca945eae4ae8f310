#pragma once

#include <string_view>

#include "engine/engine.h"

/// A component of the child at that path; none when data has left the child out.
template <class T>
Ref<T> ComponentOfChild(const engine::Object& parent, std::string_view path) {
    const auto child = parent.FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
}
