#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

/// An interned message name. The default one is the empty name, which nothing handles.
class MessageName {
public:
    MessageName() = default;
    explicit MessageName(std::string_view text);

    std::string_view Text() const;
    std::size_t Index() const { return index; }
    bool operator==(const MessageName&) const = default;

private:
    std::uint32_t index = 0;
};

/// The name of a message together with the type of the value that it carries:
///     inline const engine::Message<float> Burning{"Burning"};
/// A `Message<>` can also be a field, for a handler that data names.
template <class Value = void>
struct Message : MessageName {
    using MessageName::MessageName;
};

/// Whether it is an error that a message finds no handler.
enum class Receiver { Optional, Required };

}  // namespace engine
