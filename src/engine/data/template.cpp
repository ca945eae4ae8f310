/*
 * Turns a template name into a handle on a shared tree. The resource store builds the tree once
 * through Prototype and caches it, and each Template points at its root object.
 */
#include "engine/data/template.h"

#include "engine/core/log.h"
#include "engine/data/object_builder.h"

namespace engine {
namespace {

/// A template's tree as an asset of the resource store.
struct Prototype {
    std::unique_ptr<Object> root;

    static std::shared_ptr<Prototype> Load(Resources& resources, std::string_view name) {
        auto root = ObjectBuilder(resources).BuildTemplate(name);
        return root ? std::make_shared<Prototype>(Prototype{std::move(root)}) : nullptr;
    }
};

}  // namespace

Template Template::Load(std::string_view name) {
    try {
        return Load(GetResources(), name);
    } catch (const DataError& refusal) {
        LogError("template \"{}\" not loaded: {}", name, refusal.what());
        return {};
    }
}

Template Template::Load(Resources& resources, std::string_view name) {
    Template loaded;
    // Shares ownership of the whole Prototype while pointing at its root, so UnloadUnused cannot
    // free the tree while a Template refers to it.
    if (const auto prototype = resources.Load<Prototype>(name)) loaded.root = {prototype, prototype->root.get()};
    return loaded;
}

}  // namespace engine
