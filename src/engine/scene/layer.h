#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A named group of objects that a camera shows or leaves out. There can be 32; the first is "Default".
class Layer {
public:
    Layer() = default;
    explicit Layer(std::string_view name);

    std::string_view Name() const;
    /// This layer's bit in a mask of layers.
    std::uint32_t Bit() const { return 1u << index; }
    bool operator==(const Layer&) const = default;

private:
    std::uint8_t index = 0;
};

}  // namespace engine
