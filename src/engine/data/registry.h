/*
 * Lets a class that data names be looked up at run time.
 */
#pragma once

#include <map>
#include <string_view>

#include "engine/data/schema.h"

namespace engine {

/// The component classes that data may name.
class Registry {
public:
    template <class T>
    void Add() {
        static_assert(std::is_default_constructible_v<T>, "only concrete components can be named by data");
        Add(ClassOf<T>());
    }

    const ClassInfo* Find(std::string_view name) const;

private:
    void Add(const ClassInfo& kind);

    // The pointers are to ClassOf's static objects, so the map owns none of them.
    std::map<std::string_view, const ClassInfo*> classes;
};

}  // namespace engine
