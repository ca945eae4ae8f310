/*
 * Builds trees of objects from YAML descriptions in three stages: create objects and components,
 * decode the components' fields, then validate. While objects are made, field maps are only noted
 * in a Scope, since a field may name an object that comes later. Each template has a Scope of its
 * own, assigned before Expand returns, so that what its user sets comes afterwards and wins.
 * Validation waits until the outermost build is assigned, and `built` counts across all nested
 * templates. The noted nodes are pointers into the loaded documents, which must stay in place
 * until then.
 */
#include "engine/data/object_builder.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/data/registry.h"

namespace engine {
namespace {

/// Templates multiply: one that holds ten of another that holds ten, and so on, is a few lines for more objects than
/// memory holds. The largest shipped scene builds some 6,100 objects, components and field values; this many take
/// some 75 MB.
constexpr std::size_t kMostParts = 500'000;
/// Each template within another is a deeper call, and the stack ends long before memory. Shipped data nests 8 deep.
constexpr std::size_t kDeepestTemplates = 64;

// Apply refuses any key not listed here. A new key needs code that reads it as well, or it is
// accepted without effect.
constexpr std::string_view kObjectKeys[] = {"template", "name",   "at",         "rotation", "scale", "tag", "layer",
                                            "active",   "remove", "components", "children", "set",   "edit"};

/// "Class", or "Class#2" for the second of its class on one object.
struct ComponentKey {
    // A view into the key it was made from, which must outlive it.
    std::string_view className;
    int ordinal = 1;

    explicit ComponentKey(std::string_view key) : className(key.substr(0, key.find('#'))) {
        // The "#" resets the count to 0 and the digits build it up: "#12" gives 0, 1, 12. Without
        // a suffix the ordinal stays 1.
        for (const char digit : key.substr(className.size())) ordinal = digit == '#' ? 0 : ordinal * 10 + digit - '0';
    }

    Component* FindOn(const Object& object) const {
        int seen = 0;
        for (const auto& component : object.Components()) {
            if (component->Class().name == className && ++seen == ordinal) return component.get();
        }
        return nullptr;
    }

    // The ordinal counts within one object, not over the tree: "Class#2" needs an object that has
    // two of them. The first match of the visit is kept.
    Component* FindIn(const Object& tree) const {
        Component* found = nullptr;
        tree.VisitTree([&](const Object& object) { found = found ? found : FindOn(object); });
        return found;
    }
};

// Unlike a name in a field, this never means `tree` itself, so an object cannot remove itself.
Ref<Object> FindPart(const Object& tree, std::string_view nameOrPath) {
    const auto child = tree.FindChild(nameOrPath);
    return child ? child : tree.FindDescendant(nameOrPath);
}

/// Runs a build, and refuses whatever else goes wrong in it, such as running out of memory, with the file it reads.
template <class Build>
auto NamingTheFile(std::string_view file, Build build) {
    try {
        return build();
    } catch (const DataError&) {
        // These name their file and line already.
        throw;
    } catch (const std::exception& fault) {
        throw DataError(fmt::format("{}: {}", file, fault.what()));
    }
}

// Outlives every call, so that ListAt and MapAt can return a reference for a missing key.
const std::vector<DataNode> kNoItems;

const std::vector<DataNode>& ListAt(const DataNode& map, std::string_view key) {
    const DataNode* entry = map.Find(key);
    return entry ? entry->List() : kNoItems;
}

const std::vector<DataNode>& MapAt(const DataNode& map, std::string_view key) {
    const DataNode* entry = map.Find(key);
    return entry ? entry->Map() : kNoItems;
}

}  // namespace

std::vector<std::unique_ptr<Object>> ObjectBuilder::BuildScene(std::string_view name) {
    const std::string path = fmt::format("scenes/{}.yaml", name);
    return NamingTheFile(path, [&] {
        const DataNode* document = resources.Document(path);
        if (!document) throw DataError(fmt::format("{}: no such file", path));
        for (const DataNode& entry : document->Map()) {
            if (entry.key != "objects") entry.RefuseUnknown("key", entry.key);
        }
        if (!document->Find("objects")) document->Refuse("a scene needs \"objects\"");

        // One scope serves all the roots, and is assigned only when the last of them exists.
        Scope scope;
        std::vector<std::unique_ptr<Object>> objects;
        std::vector<Object*> roots;
        for (const DataNode& description : ListAt(*document, "objects")) {
            // The pointers in `roots` stay good as `objects` grows, because only the unique_ptrs
            // move.
            roots.push_back(objects.emplace_back(Build(description, scope, nullptr)).get());
        }
        Assign(scope, roots);
        Validate();
        return objects;
    });
}

std::unique_ptr<Object> ObjectBuilder::BuildTemplate(std::string_view name, Completeness completeness) {
    const DataNode* definition = resources.Definition("templates", name);
    if (!definition) return nullptr;
    return NamingTheFile(*definition->file, [&] {
        auto root = Expand(*definition, *definition);
        // A partial template may still lack required fields; what it does give has been decoded,
        // and refused if malformed.
        if (completeness == Completeness::Whole) Validate();
        return root;
    });
}

std::unique_ptr<Object> ObjectBuilder::Expand(const DataNode& definition, const DataNode& usedAt) {
    // Definitions are told apart by address. If A holds B and B holds A, the second A finds itself
    // in `expanding` and is refused where B uses it.
    if (std::ranges::count(expanding, &definition) > 0) {
        usedAt.Refuse(fmt::format("\"{}\" is part of a cycle", definition.key));
    }
    if (expanding.size() == kDeepestTemplates) {
        usedAt.Refuse(fmt::format("templates are nested more than {} deep", kDeepestTemplates));
    }
    expanding.push_back(&definition);
    Scope scope;
    auto root = Build(definition, scope, nullptr);
    // Comes after Build, so a template based on another takes its own key as its name and not the
    // one it got from its base.
    if (!definition.Find("name")) root->name = definition.key;
    // No roots are passed and the tree has no parent yet, so names in a template can mean only its
    // own objects.
    Assign(scope, {});
    expanding.pop_back();
    return root;
}

std::unique_ptr<Object> ObjectBuilder::Build(const DataNode& description, Scope& scope, const Object* parent) {
    Spend(1, description);
    std::unique_ptr<Object> object;
    if (const DataNode* base = description.Find("template")) {
        const DataNode* definition = resources.Definition("templates", base->Text());
        if (!definition) base->RefuseUnknown("template", base->text);
        object = Expand(*definition, *base);
    } else {
        object = std::make_unique<Object>("Object");
    }
    // Must come before Apply, so that the description's own layer and active state override what
    // is inherited. Parts that a template put on a layer other than the default keep it, and an
    // inactive parent makes the whole subtree inactive. The parent is only read here; Apply adopts
    // the result.
    if (parent) {
        object->VisitTree([&](Object& part) {
            if (part.layer == Layer()) part.layer = parent->layer;
            part.active = part.active && parent->active;
        });
    }
    Apply(description, *object, scope);
    return object;
}

void ObjectBuilder::Apply(const DataNode& description, Object& object, Scope& scope) {
    for (const DataNode& entry : description.Map()) {
        if (std::ranges::count(kObjectKeys, entry.key) == 0) entry.RefuseUnknown("key", entry.key);
    }
    if (const DataNode* name = description.Find("name")) object.name = name->Text();
    if (const DataNode* tag = description.Find("tag")) object.tag = tag->Text();
    ApplyTransform(description, object);
    // Children take their layer and active state from this object as they are built, so both must
    // be settled before "children" is read.
    ApplyToSubtree(description, object);

    // The order counts: removing first lets a class or a child be replaced in the same
    // description, and "set" and "edit" come last so that they also reach what was just added.
    for (const DataNode& entry : ListAt(description, "remove")) Remove(entry, object);
    for (const DataNode& entry : MapAt(description, "components")) AddComponent(entry, object, scope);
    for (const DataNode& child : ListAt(description, "children")) object.Adopt(Build(child, scope, &object));
    for (const DataNode& entry : MapAt(description, "set")) {
        Component* component = ComponentKey(entry.key).FindIn(object);
        if (!component) entry.Refuse(fmt::format("\"{}\" has no such component", object.name));
        // Noted after the component's earlier fields, so these values are decoded later and
        // replace them.
        scope.push_back({component, &entry});
    }
    for (const DataNode& entry : MapAt(description, "edit")) {
        const auto part = FindPart(object, entry.key);
        if (!part) entry.RefuseUnknown("object", entry.key);
        if (entry.Find("template")) entry.Refuse("an edit cannot change the template");
        // Shares the scope, so the edit's fields are assigned after those noted above, and its
        // names resolve as those of the description around it.
        Apply(entry, *part, scope);
    }
}

void ObjectBuilder::ApplyTransform(const DataNode& description, Object& object) {
    Decoder decoder(resources);
    if (const DataNode* at = description.Find("at")) Decode(*at, decoder, object.localPosition);
    if (const DataNode* rotation = description.Find("rotation")) {
        object.SetLocalEulerAngles(DecodeAngles(*rotation, decoder));
    }
    if (const DataNode* scale = description.Find("scale"); scale && scale->IsList()) {
        // As with "at", a list of two leaves z alone.
        Decode(*scale, decoder, object.localScale);
    } else if (scale) {
        // Depth orders the drawing, so a plain scale leaves it alone.
        Decode(*scale, decoder, object.localScale.x);
        object.localScale.y = object.localScale.x;
    }
    object.MarkMoved();
}

void ObjectBuilder::ApplyToSubtree(const DataNode& description, Object& object) {
    Decoder decoder(resources);
    if (const DataNode* layer = description.Find("layer")) {
        // A copy, since the visit changes the object's own layer too. Only parts that shared that
        // layer follow: with a root and one child on A and another child on B, setting C gives C,
        // C and B.
        const Layer before = object.layer;
        object.VisitTree([&](Object& part) {
            if (part.layer == before) Decode(*layer, decoder, part.layer);
        });
    }
    if (const DataNode* active = description.Find("active")) {
        const bool before = object.active;
        object.VisitTree([&](Object& part) {
            if (part.active == before) Decode(*active, decoder, part.active);
        });
    }
}

void ObjectBuilder::AddComponent(const DataNode& entry, Object& object, Scope& scope) {
    const ComponentKey key(entry.key);
    const ClassInfo* kind = resources.Classes().Find(key.className);
    if (!kind) entry.RefuseUnknown("class", key.className);
    // A map cannot hold a key twice, so a second component of a class is written "Class#2". With
    // one present that key finds nothing, and the new component becomes the second.
    if (key.FindOn(object)) entry.Refuse(fmt::format("\"{}\" has one already; change it with \"set\"", object.name));
    // Pays for the component alone; its values are charged in Assign.
    Spend(1, entry);
    scope.push_back({&object.AddComponent(*kind), &entry});
}

void ObjectBuilder::Remove(const DataNode& entry, Object& object) {
    // A component goes before a child of the same name.
    if (const Component* component = ComponentKey(entry.Text()).FindOn(object)) {
        std::erase_if(object.components, [&](const auto& each) { return each.get() == component; });
    } else if (const Object* part = FindPart(object, entry.text).Get()) {
        // The part may lie deeper than a direct child, so it is erased from its own parent's list,
        // which destroys its subtree with it.
        auto& siblings = part->parent->children;
        siblings.erase(std::ranges::find(siblings, part, &std::unique_ptr<Object>::get));
    } else {
        entry.RefuseUnknown("component or child", entry.text);
    }
}

void ObjectBuilder::Assign(const Scope& scope, std::span<Object* const> roots) {
    for (const Assignment& assignment : scope) {
        Component* component = assignment.component.Get();
        // A later "remove" in the same build may have taken the component away after its fields
        // were noted.
        if (!component) continue;
        // Charged at each use, so a template of 50 values that is used ten times costs 500.
        Spend(assignment.fields->size, *assignment.fields);
        Decoder decoder(resources, component->Owner(), roots);
        component->Class().Decode(*assignment.fields, decoder, component);
        // Kept for Validate, since an outer description may yet fill in what is required.
        assigned.push_back(assignment);
    }
}

void ObjectBuilder::Spend(std::size_t parts, const DataNode& place) {
    // Added before the check, so exactly kMostParts still passes.
    built += parts;
    if (built > kMostParts) {
        place.Refuse(
            fmt::format("builds more than {} objects, components and values; do its templates multiply?", kMostParts));
    }
}

void ObjectBuilder::Validate() const {
    // Backwards, so that a refusal names the last place that touched the component.
    std::for_each(assigned.rbegin(), assigned.rend(), [](const auto& assignment) {
        // Components removed after they were assigned are skipped. One that was assigned several
        // times is checked once for each, against the same final values.
        const Component* component = assignment.component.Get();
        if (component) component->Class().Validate(component, *assignment.fields);
    });
}

}  // namespace engine
