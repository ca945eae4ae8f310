#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class Resources;

/// A named, inert tree of objects to instantiate, or none. Its components can be read:
///     engine::Instantiate(sparkTemplate, position);
///     sparkTemplate->GetComponent<Spark>()->lifetime
class Template {
public:
    Template() = default;

    /// None when there is no template of that name, or when its data is refused, which is logged.
    static Template Load(std::string_view name);
    /// The same, but refused data throws DataError.
    static Template Load(Resources& resources, std::string_view name);

    explicit operator bool() const { return root != nullptr; }
    operator Ref<Object>() const { return root.get(); }
    Object* operator->() const { return Ref<Object>(*this).operator->(); }
    bool operator==(const Template&) const = default;

private:
    std::shared_ptr<Object> root;
};

}  // namespace engine
