/*
 * Holds a renderer's materials and tracks which of them are its own copies. The shorthand fields
 * from data wait until Settle folds them in, which Materials and OwnMaterial call before they
 * touch the list.
 */
#include "engine/graphics/renderer.h"

#include <utility>

#include "engine/data/schema.h"
#include "engine/graphics/drawing/draw_queue.h"

namespace engine {

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("materials", &Renderer::materials)
        .Field("material", &Renderer::material)
        .Field("shader", &Renderer::shader)
        .Field("color", &Renderer::color)
        .Rule("needs every one of its materials",
              [](const Renderer& renderer) { return std::ranges::count(renderer.materials, nullptr) == 0; });
}

void Renderer::SetSharedMaterial(MaterialPtr value, int index) {
    MaterialPtr& slot = Materials().at(index);
    // Setting the same material again must not give up ownership, or the next change would copy it
    // needlessly.
    if (slot == value) return;
    slot = value ? std::move(value) : PlainMaterial();
    ownedBits &= ~(1u << index);
}

const MaterialPtr& Renderer::OwnMaterial(int index) {
    Settle();
    return TakeOwnership(index);
}

void Renderer::OnDraw(DrawQueue& queue) {
    queue.renderers.push_back(this);
}

// The material goes in before the shader and colour, which change a copy of it. Each field is
// emptied as it is used, so later calls do not apply it twice.
void Renderer::Settle() {
    if (materials.empty()) materials.emplace_back();
    if (material) materials.front() = std::exchange(material, nullptr);
    if (!materials.front()) materials.front() = PlainMaterial();
    if (shader) TakeOwnership(0)->SetShader(std::exchange(shader, nullptr));
    if (color) TakeOwnership(0)->SetColor(*std::exchange(color, std::nullopt));
}

std::vector<MaterialPtr>& Renderer::Materials() {
    Settle();
    return materials;
}

const MaterialPtr& Renderer::TakeOwnership(int index) {
    MaterialPtr& slot = materials.at(index);
    // One bit for each slot, so the index must stay below the number of bits in an unsigned.
    const unsigned bit = 1u << index;
    if (!(ownedBits & bit)) slot = slot->Clone();
    ownedBits |= bit;
    return slot;
}

}  // namespace engine
