/*
 * Ties the base graphics component to its messages and switches the renderer on its object. An
 * object without a renderer still gets its flag changed, so `isEnabled` tells what was asked for,
 * not what is on screen.
 */
#include "framework/graphics/graphics_component.h"

#include "engine/graphics/renderer.h"
#include "framework/messages.h"

void JX_GraphicsComponent::Describe(engine::Schema<JX_GraphicsComponent>& schema) {
    schema.On(msg::Initialize, &JX_GraphicsComponent::Initialize)
        .On(msg::Reset, &JX_GraphicsComponent::Reset)
        .On(msg::Pause, &JX_GraphicsComponent::Pause)
        .On(msg::Unpause, &JX_GraphicsComponent::Unpause);
}

void JX_GraphicsComponent::Enable() {
    SetRendererEnabled(true);
    isEnabled = true;
}

void JX_GraphicsComponent::Disable() {
    SetRendererEnabled(false);
    isEnabled = false;
}

void JX_GraphicsComponent::SetRendererEnabled(bool enabled) {
    if (const auto renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(enabled);
}
