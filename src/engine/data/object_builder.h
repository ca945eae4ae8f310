#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/data/codec.h"

namespace engine {

/// Turns the descriptions of docs/data.md into inert objects. Bad data throws DataError, and since nothing is live
/// until the whole of it is built, nothing loads halfway.
class ObjectBuilder {
public:
    /// A template that scenes complete may leave its required fields to them.
    enum class Completeness { Whole, Partial };

    explicit ObjectBuilder(Resources& store) : resources(store) {}

    std::vector<std::unique_ptr<Object>> BuildScene(std::string_view name);
    /// Null when there is no such template.
    std::unique_ptr<Object> BuildTemplate(std::string_view name, Completeness completeness = Completeness::Whole);

private:
    /// Fields to read once the template or scene in which they are written has all its objects.
    struct Assignment {
        Ref<Component> component;
        const DataNode* fields;
    };
    using Scope = std::vector<Assignment>;

    std::unique_ptr<Object> Expand(const DataNode& definition, const DataNode& usedAt);
    std::unique_ptr<Object> Build(const DataNode& description, Scope& scope, const Object* parent);
    void Apply(const DataNode& description, Object& object, Scope& scope);
    void ApplyTransform(const DataNode& description, Object& object);
    void ApplyToSubtree(const DataNode& description, Object& object);
    void AddComponent(const DataNode& entry, Object& object, Scope& scope);
    void Remove(const DataNode& entry, Object& object);
    void Assign(const Scope& scope, std::span<Object* const> roots);
    /// Counts what is built, and refuses at `place` past the bound.
    void Spend(std::size_t parts, const DataNode& place);
    void Validate() const;

    Resources& resources;
    std::vector<const DataNode*> expanding;
    Scope assigned;
    std::size_t built = 0;
};

}  // namespace engine
