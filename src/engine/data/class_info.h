#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/scene/message.h"

namespace engine {

class Component;
class Decoder;
class Remap;
struct DataNode;

/// The callbacks for which the world keeps a list of the components that override them.
enum class Callback { Start, Update, LateUpdate, Pause, Focus, Quit, Click, Overlay, Draw };
inline constexpr std::size_t kCallbackCount = static_cast<std::size_t>(Callback::Draw) + 1;

/// What a Schema has declared about one class, with the types erased.
class ClassInfo {
public:
    /// Stands in for any class in the member pointers below, which are cast back before use.
    struct Erased {};

    struct FieldType {
        void (*decode)(const DataNode& node, Decoder& decoder, void* value);
        void (*copy)(const void* from, void* to, const Remap& remap);
        bool (*isSet)(const void* value);
    };

    struct Field {
        std::string_view name;
        char Erased::*member;
        void* (*locate)(void* instance, char Erased::*member);
        const FieldType* type;
        bool required;

        void* In(void* instance) const { return locate(instance, member); }
    };

    struct Handler {
        void (Component::*method)() = nullptr;
        void (*invoke)(Component& component, void (Component::*method)(), const void* value) = nullptr;
        TypeTag valueType = nullptr;  // null for a handler that takes no value
    };

    struct Rule {
        std::string_view demand;
        void (*predicate)();
        bool (*holds)(void (*predicate)(), const void* instance);
    };

    std::string_view name;
    std::unique_ptr<Component> (*create)() = nullptr;
    unsigned callbacks = 0;  // a bit for each Callback
    std::vector<Field> fields;
    std::vector<Handler> handlers;  // by message index
    std::vector<Rule> rules;

    bool Overrides(Callback callback) const { return callbacks >> static_cast<unsigned>(callback) & 1u; }
    const Handler* HandlerFor(MessageName message) const {
        return message.Index() < handlers.size() && handlers[message.Index()].invoke ? &handlers[message.Index()]
                                                                                     : nullptr;
    }

    void AddField(const Field& field);
    void AddHandler(MessageName message, const Handler& handler);
    void AddRule(const Rule& rule);
    void Inherit(const ClassInfo& base);

    // `instance` is a Component* for components, and a plain pointer for other described classes.

    /// Sets the fields that the map names, and leaves the others as they are.
    void Decode(const DataNode& map, Decoder& decoder, void* instance) const;
    void Copy(const void* from, void* to, const Remap& remap) const;
    /// Refuses, at the given place, an instance that lacks a required field or breaks a rule.
    void Validate(const void* instance, const DataNode& place) const;
};

}  // namespace engine
