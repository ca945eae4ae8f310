#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/data/class_info.h"
#include "engine/data/resources.h"
#include "engine/data/template.h"
#include "engine/scene/component.h"

namespace engine {

/// What reading a field needs beside its node: the resource store, and the objects that a name can mean.
class Decoder {
public:
    /// For data that cannot name objects.
    explicit Decoder(Resources& store) : resources(store) {}
    /// For a field of `owner`, written in a template or a scene that has the given roots.
    Decoder(Resources& store, Object& owner, std::span<Object* const> roots)
        : resources(store), self(&owner), scope(roots) {}

    Resources& GetResources() const { return resources; }
    /// The object that the node names; refuses a name that means none.
    Object& ResolveObject(const DataNode& node) const;

private:
    Resources& resources;
    Object* self = nullptr;
    std::span<Object* const> scope;
};

/// Maps the objects and components of a tree to those of its copy.
class Remap {
public:
    void Add(const Referent& original, Referent& copy) { pairs.emplace_back(&original, &copy); }
    /// What lies outside the tree maps to itself.
    Referent* operator()(Referent* original) const;

private:
    std::vector<std::pair<const Referent*, Referent*>> pairs;
};

/// A class that declares its own fields, so that data can spell it out as a map.
template <class T>
concept Described = requires(Schema<T>& schema) {
    T::Describe(schema);
};

// A field can be of any type for which `Decode(node, decoder, value)` is found: add an overload beside your type.

void Decode(const DataNode& node, Decoder&, bool& value);
void Decode(const DataNode& node, Decoder&, int& value);
void Decode(const DataNode& node, Decoder&, float& value);
void Decode(const DataNode& node, Decoder&, std::string& value);
void Decode(const DataNode& node, Decoder&, Vec2& value);
void Decode(const DataNode& node, Decoder&, Vec3& value);
void Decode(const DataNode& node, Decoder&, Vec4& value);
void Decode(const DataNode& node, Decoder&, Quat& value);
void Decode(const DataNode& node, Decoder&, Color& value);
void Decode(const DataNode& node, Decoder&, Layer& value);
void Decode(const DataNode& node, Decoder&, MessageName& value);
void Decode(const DataNode& node, Decoder&, Template& value);
int DecodeEnum(const DataNode& node, const EnumTable& table, std::string_view typeName);
/// Degrees about z, or about all three axes.
Vec3 DecodeAngles(const DataNode& node, Decoder& decoder);

template <NamedEnum E>
void Decode(const DataNode& node, Decoder&, E& value) {
    value = static_cast<E>(DecodeEnum(node, TableOf<E>(), TypeName<E>()));
}

template <class T>
void Decode(const DataNode& node, Decoder& decoder, Ref<T>& value) {
    if (node.IsNull()) {
        value = nullptr;
    } else if constexpr (std::is_same_v<T, Object>) {
        value = &decoder.ResolveObject(node);
    } else {
        value = decoder.ResolveObject(node).template GetComponentInChildren<T>(Inactive::Include);
        if (!value) node.RefuseUnknown(TypeName<T>(), node.text);
    }
}

template <Described T>
void Decode(const DataNode& node, Decoder& decoder, T& value) {
    ClassOf<T>().Decode(node, decoder, &value);
    ClassOf<T>().Validate(&value, node);
}

/// An asset is given by name or, if its class can be decoded, spelled out in place.
template <class T>
void Decode(const DataNode& node, Decoder& decoder, std::shared_ptr<T>& value) {
    using Asset = std::remove_const_t<T>;
    if (node.IsNull()) {
        value = nullptr;
        return;
    }
    if constexpr (requires(Asset & asset) { Decode(node, decoder, asset); }) {
        if (!node.IsScalar()) {
            auto& slot = decoder.GetResources().InlineAssetSlot(node);
            auto asset = std::static_pointer_cast<Asset>(slot.lock());
            if (!asset) {
                asset = std::make_shared<Asset>();
                Decode(node, decoder, *asset);
                slot = asset;
            }
            value = std::move(asset);
            return;
        }
    }
    value = decoder.GetResources().template Load<Asset>(node.Text());
    if (!value) node.RefuseUnknown(TypeName<Asset>(), node.text);
}

template <class T>
void Decode(const DataNode& node, Decoder& decoder, std::optional<T>& value) {
    value.reset();
    if (!node.IsNull()) Decode(node, decoder, value.emplace());
}

template <class T>
void Decode(const DataNode& node, Decoder& decoder, std::vector<T>& values) {
    values.clear();
    for (const DataNode& item : node.List()) {
        T value{};
        Decode(item, decoder, value);
        values.push_back(std::move(value));
    }
}

template <class T, std::size_t N>
void Decode(const DataNode& node, Decoder& decoder, std::array<T, N>& values) {
    if (node.List().size() != N) node.Refuse("expected a list of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) Decode(node.items[i], decoder, values[i]);
}

// After a field is copied into an instance, Retarget points the references in it at the copy.

template <class T>
void Retarget(T& value, const Remap& remap) {
    if constexpr (Described<T>) ClassOf<T>().Copy(&value, &value, remap);
}

template <class T>
void Retarget(Ref<T>& value, const Remap& remap) {
    value = static_cast<T*>(remap(value.Get()));
}

template <class T>
void Retarget(std::vector<T>& values, const Remap& remap) {
    if constexpr (!std::is_arithmetic_v<T>) {
        for (T& value : values) Retarget(value, remap);
    }
}

template <class T, std::size_t N>
void Retarget(std::array<T, N>& values, const Remap& remap) {
    for (T& value : values) Retarget(value, remap);
}

template <class T>
void Retarget(std::optional<T>& value, const Remap& remap) {
    if (value) Retarget(*value, remap);
}

template <class T>
inline constexpr ClassInfo::FieldType kFieldType{
    .decode = [](const DataNode& node, Decoder& decoder,
                 void* value) { Decode(node, decoder, *static_cast<T*>(value)); },
    .copy = [](const void* from, void* to,
               const Remap& remap) { Retarget(*static_cast<T*>(to) = *static_cast<const T*>(from), remap); },
    .isSet =
        []([[maybe_unused]] const void* value) {
            if constexpr (requires(const T& container) { container.empty(); }) {
                return !static_cast<const T*>(value)->empty();
            } else if constexpr (std::is_constructible_v<bool, T>) {
                return static_cast<bool>(*static_cast<const T*>(value));
            } else {
                return true;
            }
        }};

}  // namespace engine
