#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

#include "engine/data/class_info.h"
#include "engine/data/codec.h"

namespace engine {

/// The one declaration of a class's data and message handlers, from which loading, validation and copying follow:
///
///     void Lantern::Describe(engine::Schema<Lantern>& schema) {
///         schema.Extends<JX_Logic>()
///             .Field("gutterTime", &Lantern::gutterTime)
///             .Required("flame", &Lantern::flame)
///             .On(msg::KillIt, &Lantern::Snuff);
///     }
///
/// A component that adds neither fields nor handlers needs no Describe: it inherits its base's.
/// Plain structs can be described too, and then be fields themselves.
template <class T>
class Schema {
public:
    explicit Schema(ClassInfo& target) : info(target) {}

    /// Takes over the base class's fields, rules and handlers. Comes first.
    template <class Base>
    Schema& Extends() {
        static_assert(std::is_base_of_v<Component, Base> && std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>);
        info.Inherit(ClassOf<Base>());
        return *this;
    }

    /// A member that data may set and that instantiation copies. See codec.h for the types.
    template <class Value, class Class>
    Schema& Field(std::string_view name, Value Class::*member) {
        return Add<Value>(name, member, false);
    }

    /// A field that data must not leave none or empty.
    template <class Value, class Class>
    Schema& Required(std::string_view name, Value Class::*member) {
        return Add<Value>(name, member, true);
    }

    /// Refuses data for which the predicate is false: `.Rule("needs two nodes", [](const Path& p) { ... })`.
    Schema& Rule(std::string_view demand, bool (*predicate)(const T&)) {
        info.AddRule({demand, reinterpret_cast<void (*)()>(predicate), &Holds});
        return *this;
    }

    /// A handler that ignores the message's value, if it has one. Virtual methods need declaring only in the base.
    template <class Result, class Class>
    Schema& On(MessageName message, Result (Class::*method)()) {
        info.AddHandler(message, {Erase<Result>(method), &Invoke<Result>, nullptr});
        return *this;
    }

    template <class Value, class Result, class Class, class Parameter>
    requires std::same_as<Value, std::remove_cvref_t<Parameter>> Schema& On(Message<Value> message,
                                                                            Result (Class::*method)(Parameter)) {
        info.AddHandler(message, {Erase<Result, Parameter>(method), &Invoke<Result, Parameter>, TagOf<Value>()});
        return *this;
    }

private:
    using ErasedField = char ClassInfo::Erased::*;
    using ErasedMethod = void (Component::*)();
    using Instance = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;

    template <class Value>
    Schema& Add(std::string_view name, Value T::*member, bool required) {
        info.AddField({name, reinterpret_cast<ErasedField>(member), &Locate<Value>, &kFieldType<Value>, required});
        return *this;
    }

    template <class Value>
    static void* Locate(void* instance, ErasedField member) {
        return &(static_cast<T*>(static_cast<Instance*>(instance))->*reinterpret_cast<Value T::*>(member));
    }

    static bool Holds(void (*predicate)(), const void* instance) {
        const auto* self = static_cast<const T*>(static_cast<const Instance*>(instance));
        return reinterpret_cast<bool (*)(const T&)>(predicate)(*self);
    }

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"  // each cast is undone before the call
    template <class Result, class... Parameter>
    static ErasedMethod Erase(std::type_identity_t<Result (T::*)(Parameter...)> method) {
        return reinterpret_cast<ErasedMethod>(method);
    }

    template <class Result, class... Parameter>
    static void Invoke(Component& component, ErasedMethod method, [[maybe_unused]] const void* value) {
        (static_cast<T&>(component).*reinterpret_cast<Result (T::*)(Parameter...)>(method))(
            *static_cast<const std::remove_cvref_t<Parameter>*>(value)...);
    }
#pragma GCC diagnostic pop

    ClassInfo& info;
};

namespace detail {

template <class Base>
void DescribeAs(void (*describe)(Schema<Base>&), ClassInfo& info) {
    Schema<Base> schema(info);
    describe(schema);
}

/// A method that nobody overrode still has Component's type. A private override fails the test too, as it should.
#define ENGINE_OVERRIDES(callback, method)                                                   \
    (requires { requires std::same_as<decltype(&T::method), decltype(&Component::method)>; } \
         ? 0u                                                                                \
         : 1u << static_cast<unsigned>(Callback::callback))

template <class T>
constexpr unsigned CallbacksOf() {
    return ENGINE_OVERRIDES(Start, OnStart) | ENGINE_OVERRIDES(Update, OnUpdate) |
           ENGINE_OVERRIDES(LateUpdate, OnLateUpdate) | ENGINE_OVERRIDES(Pause, OnApplicationPause) |
           ENGINE_OVERRIDES(Focus, OnApplicationFocus) | ENGINE_OVERRIDES(Quit, OnApplicationQuit) |
           ENGINE_OVERRIDES(Click, OnClick) | ENGINE_OVERRIDES(Overlay, OnOverlay) | ENGINE_OVERRIDES(Draw, OnDraw);
}

#undef ENGINE_OVERRIDES

template <class T>
ClassInfo Reflect() {
    ClassInfo info;
    info.name = TypeName<T>();
    if constexpr (std::is_base_of_v<Component, T>) {
        DescribeAs(&Component::Describe, info);
        info.callbacks = CallbacksOf<T>();
        if constexpr (std::is_default_constructible_v<T>) {
            info.create = []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T()); };
        }
    }
    DescribeAs(&T::Describe, info);
    return info;
}

}  // namespace detail

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo info = detail::Reflect<T>();
    return info;
}

}  // namespace engine
