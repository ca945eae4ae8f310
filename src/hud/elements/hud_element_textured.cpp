/*
 * Ties an element to the mesh and material of its renderer. Initialize measures the mesh before
 * the base class places the element, and ChangeMesh repeats both steps when the picture changes
 * later.
 */
#include "hud/elements/hud_element_textured.h"

#include "engine/graphics/mesh_renderer.h"

void JX_HudElementTextured::Describe(engine::Schema<JX_HudElementTextured>& schema) {
    schema.Extends<JX_HudElement>().Field("fixedScale", &JX_HudElementTextured::fixedScale);
}

void JX_HudElementTextured::Initialize() {
    meshDimensions = CalculateMeshDimensions();
    // Stays undrawn until Show, which Reset calls once the element is on the HUD.
    SetDrawn(false);
    JX_HudElement::Initialize();
}

void JX_HudElementTextured::Show() {
    SetDrawn(true);
    JX_HudElement::Show();
}

void JX_HudElementTextured::Hide() {
    SetDrawn(false);
    JX_HudElement::Hide();
}

void JX_HudElementTextured::SetScale() {
    // The HUD's size plays no part here: a fixed element gets a scale of 1 and the others keep the
    // object's own.
    if (fixedScale) Owner().SetLocalScale(Vec3(1));
}

HudMesh JX_HudElementTextured::GetMesh() const {
    const auto renderer = GetComponent<engine::MeshRenderer>();
    return renderer ? renderer->GetMesh() : nullptr;
}

void JX_HudElementTextured::SetMesh(HudMesh mesh) {
    if (const auto renderer = GetComponent<engine::MeshRenderer>()) renderer->SetMesh(std::move(mesh));
}

void JX_HudElementTextured::ChangeMesh(const HudMesh& mesh) {
    SetMesh(mesh);
    // Before Initialize there is no placement to redo. A null mesh leaves the last dimensions and
    // hit area in force.
    if (!mesh || !IsInitialized()) return;
    meshDimensions = CalculateMeshDimensions();
    RecalculateHudQuad();
}

Vec2 JX_HudElementTextured::CalculateMeshDimensions() const {
    const HudMesh mesh = GetMesh();
    return mesh ? Vec2(mesh->GetBounds().Size()) : Vec2();
}

// The object must have a renderer; unlike GetMesh, this has no empty result to give.
engine::Material& JX_HudElementTextured::GetMaterial(bool shared) const {
    const auto renderer = GetComponent<engine::Renderer>();
    return shared ? *renderer->SharedMaterial() : *renderer->OwnMaterial();
}

void JX_HudElementTextured::Sync(Ref<JX_HudElement> source) {
    JX_HudElement::Sync(source);
    const auto original = source->GetComponent<engine::MeshRenderer>();
    SetDrawn(original->IsEnabled());
    // SetMesh rather than ChangeMesh, so the copy takes on the look but keeps its own dimensions
    // and placement.
    SetMesh(original->GetMesh());
    GetComponent<engine::Renderer>()->SetSharedMaterial(original->SharedMaterial());
}
