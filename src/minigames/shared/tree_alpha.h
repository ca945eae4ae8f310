#pragma once

#include "engine/engine.h"
#include "engine/graphics/renderer.h"

/// Fades a picture together with the pictures and texts that hang from it.
inline void SetTreeAlpha(const Object& root, float alpha) {
    root.VisitTree([alpha](Object& part) {
        if (const auto renderer = part.GetComponent<engine::Renderer>()) renderer->SetAlpha(alpha);
    });
}
