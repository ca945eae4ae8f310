/*
 * Turns parsed data nodes into typed values, and refuses at the node whatever does not fit, so
 * that the error names its place. Callers reach the Decode overloads by the type of the field;
 * those for vectors, angles and colours share DecodeNumbers, which decodes each item as a float.
 * Names of objects go through Decoder::ResolveObject, which searches outwards from the object that
 * owns the field. Remap serves the later copying of a tree, where references must move to the
 * copy.
 */
#include "engine/data/codec.h"

#include <charconv>

#include <fmt/core.h>

namespace engine {
namespace {

// The whole text must be used up, so "12px" fails although from_chars reads a 12 from it. Empty
// text fails too, which is how a null node is refused as a number.
template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& value, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size();
}

/// Reads at least `least` and at most N numbers, and leaves the rest of the vector alone.
template <glm::length_t N>
void DecodeNumbers(const DataNode& node, Decoder& decoder, glm::vec<N, float>& value, int least) {
    // A null node counts as an empty list, so it falls short of `least` and is refused.
    const int count = static_cast<int>(node.List().size());
    if (count < least || count > N) node.Refuse(fmt::format("expected a list of {} numbers", N));
    for (int i = 0; i < count; ++i) Decode(node.items[i], decoder, value[i]);
}

Color DecodeHexColor(const DataNode& node) {
    // The sizeof counts the closing zero, which here stands for the "#". "#ff8000" has 7
    // characters, so it gains "ff" and is read as 0xff8000ff: red 1, green 128/255, blue 0, alpha
    // 1.
    const std::string digits = node.text.size() == sizeof("rrggbb") ? node.text + "ff" : node.text;
    std::uint32_t rgba = 0;
    if (digits.size() != sizeof("rrggbbaa") || digits[0] != '#' || !ParseWhole(digits.substr(1), rgba, 16)) {
        node.Refuse(fmt::format("\"{}\" is not a colour", node.text));
    }
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xffu) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

/// The object of that name in a tree, the tree's root included.
Ref<Object> FindIn(Object& tree, std::string_view name) {
    if (const auto child = tree.FindChild(name)) return child;
    if (const auto descendant = tree.FindDescendant(name)) return descendant;
    return tree.Name() == name ? &tree : nullptr;
}

Ref<Object> FindNearest(Object& self, std::span<Object* const> roots, std::string_view name) {
    // Each step up searches that ancestor's whole subtree, so the match closest to `self` wins
    // over one elsewhere in the scene.
    for (Ref<Object> tree = &self; tree; tree = tree->Parent()) {
        if (const auto found = FindIn(*tree, name)) return found;
    }
    // A root's own name goes before anything inside another root, hence two passes.
    for (Object* root : roots) {
        if (root->Name() == name) return root;
    }
    for (Object* root : roots) {
        if (const auto found = FindIn(*root, name)) return found;
    }
    return nullptr;
}

}  // namespace

// Only the first step of a path searches outwards; later ones look inside what was found.
// "../Door/Lock" goes to the parent, then finds Door in it, then Lock in Door. A decoder without
// an owner starts from null and so refuses every name.
Object& Decoder::ResolveObject(const DataNode& node) const {
    std::string_view path = node.Text();
    Ref<Object> found = self;
    for (bool isFirst = true; found && (isFirst || !path.empty()); isFirst = false) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash after it, so the cut is capped at what is left.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            found = found->Parent();
        } else if (step != ".") {
            found = isFirst ? FindNearest(*self, scope, step) : FindIn(*found, step);
        }
    }
    if (!found) node.RefuseUnknown("object", node.text);
    return *found;
}

// Null is never among the originals, so an empty reference stays empty.
Referent* Remap::operator()(Referent* original) const {
    for (const auto& [from, to] : pairs) {
        if (from == original) return to;
    }
    return original;
}

void Decode(const DataNode& node, Decoder&, bool& value) {
    if (node.Text() != "true" && node.text != "false") node.Refuse("expected true or false");
    value = node.text == "true";
}

void Decode(const DataNode& node, Decoder&, int& value) {
    if (!ParseWhole(node.Text(), value)) node.Refuse(fmt::format("\"{}\" is not a whole number", node.text));
}

void Decode(const DataNode& node, Decoder&, float& value) {
    // from_chars accepts "inf" and "nan", which must not get into a field.
    if (!ParseWhole(node.Text(), value) || !std::isfinite(value)) {
        node.Refuse(fmt::format("\"{}\" is not a number", node.text));
    }
}

void Decode(const DataNode& node, Decoder&, std::string& value) {
    value = node.Text();
}

void Decode(const DataNode& node, Decoder& decoder, Vec2& value) {
    DecodeNumbers(node, decoder, value, 2);
}

void Decode(const DataNode& node, Decoder& decoder, Vec3& value) {
    // With two numbers z keeps the value it had, so a position can be given without touching
    // depth.
    DecodeNumbers(node, decoder, value, 2);
}

void Decode(const DataNode& node, Decoder& decoder, Vec4& value) {
    DecodeNumbers(node, decoder, value, 4);
}

Vec3 DecodeAngles(const DataNode& node, Decoder& decoder) {
    Vec3 degrees;
    if (node.IsList()) {
        DecodeNumbers(node, decoder, degrees, 3);
    } else {
        Decode(node, decoder, degrees.z);
    }
    return degrees;
}

void Decode(const DataNode& node, Decoder& decoder, Quat& value) {
    value = Euler(DecodeAngles(node, decoder));
}

void Decode(const DataNode& node, Decoder& decoder, Color& value) {
    if (!node.IsList()) {
        value = DecodeHexColor(node);
        return;
    }
    // Alpha stays 1 when the list has three numbers.
    Vec4 channels(1);
    DecodeNumbers(node, decoder, channels, 3);
    value = {channels.r, channels.g, channels.b, channels.a};
}

void Decode(const DataNode& node, Decoder&, Layer& value) {
    value = Layer(node.Text());
}

void Decode(const DataNode& node, Decoder&, MessageName& value) {
    value = MessageName(node.Text());
}

void Decode(const DataNode& node, Decoder& decoder, Template& value) {
    value = {};
    if (node.IsNull()) return;
    try {
        value = Template::Load(decoder.GetResources(), node.Text());
    } catch (const DataError& refusal) {
        // Refusing again here puts the place that uses the template in front of the fault inside
        // it.
        node.Refuse(refusal.what());
    }
    if (!value) node.RefuseUnknown("template", node.text);
}

int DecodeEnum(const DataNode& node, const EnumTable& table, std::string_view typeName) {
    const auto value = table.ValueOf(node.Text());
    if (!value) node.RefuseUnknown(typeName, node.text);
    return *value;
}

}  // namespace engine
