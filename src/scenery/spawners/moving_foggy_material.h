#pragma once

#include "engine/graphics/material.h"

/// The copies of a puff's material that all of a spawner's puffs share, one for each stage of their life.
class MovingFoggyMaterial {
public:
    explicit MovingFoggyMaterial(engine::MaterialPtr original)
        : source(std::move(original)), fadeIn(source->Clone()), fadeOut(source->Clone()), moving(source->Clone()) {}

    const engine::MaterialPtr& GetSource() const { return source; }
    const engine::MaterialPtr& GetFadeIn() const { return fadeIn; }
    const engine::MaterialPtr& GetFadeOut() const { return fadeOut; }
    const engine::MaterialPtr& GetMoving() const { return moving; }

    /// How far both fades have come, from 0 to 1.
    void SetProgress(float progress) {
        fadeIn->SetAlpha(source->GetColor().a * progress);
        fadeOut->SetAlpha(source->GetColor().a * (1 - progress));
    }
    void SetFloat(std::string_view name, float value) {
        for (engine::Material* copy : {fadeIn.get(), fadeOut.get(), moving.get()}) copy->SetFloat(name, value);
    }

private:
    engine::MaterialPtr source, fadeIn, fadeOut, moving;
};
