/*
 * Maps layer names to small indices through one shared table, so layers compare by number.
 */
#include "engine/scene/layer.h"

#include <stdexcept>

#include "engine/core/name_table.h"

namespace engine {
namespace {

constexpr std::size_t kMaxLayers = 32;

NameTable& Names() {
    static NameTable names("Default");
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    const std::size_t interned = Names().Intern(name);
    // Bit shifts a 32-bit one by the index, so 31 is the last index that fits.
    if (interned >= kMaxLayers) throw std::length_error("too many layers");
    index = static_cast<std::uint8_t>(interned);
}

std::string_view Layer::Name() const {
    return Names()[index];
}

}  // namespace engine
