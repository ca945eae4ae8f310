/*
 * Reads `_Color` from the renderer's shared material on each update and logs its four channels.
 */
#include "framework/debug/tocar_shader.h"

#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"

void TocarShader::OnUpdate() {
    const Color color = GetComponent<engine::Renderer>()->SharedMaterial()->GetColor("_Color");
    engine::LogInfo("proofColor: ({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}
