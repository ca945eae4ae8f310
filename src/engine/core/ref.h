#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace engine {

/// Thrown by the use of a Ref that has no target.
struct DeadReference : std::logic_error {
    DeadReference() : std::logic_error("use of a missing or destroyed object") {}
};

class Referent;

namespace detail {

struct Handle {
    std::uint32_t slot = 0;  // slot 0 is always empty
    std::uint32_t generation = 0;
};

struct Slot {
    Referent* target = nullptr;
    std::uint32_t generation = 0;
};

extern Slot* slots;

inline Referent* Resolve(Handle handle) {
    const Slot& slot = slots[handle.slot];
    return slot.generation == handle.generation ? slot.target : nullptr;
}

[[noreturn]] void ThrowDeadReference();

}  // namespace detail

/// Something that a Ref can point at: an object or a component.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

    bool IsDestroyed() const { return detail::Resolve(handle) == nullptr; }

protected:
    Referent();
    ~Referent() { Retire(); }

    /// Makes every Ref to this false, though the memory lives on until the frame ends.
    void Retire();

private:
    template <class>
    friend class Ref;

    detail::Handle handle;
};

/// A reference to an object or a component that turns false once its target is destroyed. Pass it by value.
/// T may be an incomplete type wherever the Ref is only stored, tested or compared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) handle = static_cast<const Referent*>(target)->handle;
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(Ref<Derived> other) : handle(other.handle) {}

    explicit operator bool() const { return detail::Resolve(handle) != nullptr; }

    /// The target or null. Do not keep the pointer beyond the frame.
    T* Get() const { return static_cast<T*>(detail::Resolve(handle)); }

    T& operator*() const {
        T* target = Get();
        if (!target) detail::ThrowDeadReference();
        return *target;
    }
    T* operator->() const { return &**this; }

    /// The same target as a derived kind, or none if it is not of that kind.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    // All references without a target are equal.
    template <class U>
    bool operator==(Ref<U> other) const {
        return detail::Resolve(handle) == detail::Resolve(other.handle);
    }
    bool operator==(const Referent* other) const { return detail::Resolve(handle) == other; }
    bool operator==(const Referent& other) const { return *this == &other; }

private:
    template <class>
    friend class Ref;

    detail::Handle handle;
};

}  // namespace engine
