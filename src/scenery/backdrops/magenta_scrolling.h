/*
 * Adds a two-texture scroll to whatever logic class is given as Base. The derived class supplies
 * the speeds through Speeds(), and so decides whether objects share them; offsets and the hurry
 * factor stay with the object. Initialize finds the renderer, Reset writes tiling and fresh speeds
 * through it, and each UpdateState shows the current offsets and then advances them. An override
 * of Initialize or Reset has to call this one, or the renderer or the speeds are left unset.
 */
#pragma once

#include <array>

#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "framework/logic/logic.h"
#include "terrain/paint/brush_manager.h"

/// Of the two textures, in periods per second.
using MagentaSpeeds = std::array<Vec2, 2>;

/// Makes a logic object the crawling substance of the blot: two textures that slide over each other at wandering
/// speeds, and that hurry once the player has tried to paint on it.
template <class Base>
class MagentaScrolling : public Base {
public:
    static void Describe(engine::Schema<MagentaScrolling>& schema) {
        using Self = MagentaScrolling;
        schema.template Extends<Base>()
            .Field("initSpeed", &Self::initSpeed)
            .Field("minSpeed", &Self::minSpeed)
            .Field("maxSpeed", &Self::maxSpeed)
            .Field("moveSpeedVariancePerc", &Self::moveSpeedVariancePerc)
            .Field("magentaSpeedFactor", &Self::magentaSpeedFactor)
            .Field("magentaTransitionSpeed", &Self::magentaTransitionSpeed)
            .Field("restrictMovementToNegX", &Self::restrictMovementToNegX)
            .Field("tiling1", &Self::tiling1)
            .Field("tiling2", &Self::tiling2)
            .Field("zPosition", &Self::zPosition);
    }

    void Initialize() override {
        Base::Initialize();
        // Base is a template parameter, so its members are found only through this->, and the word
        // template marks GetComponent as one.
        renderer = this->template GetComponent<engine::Renderer>();
        this->Owner().SetZ(zPosition);
    }

    void Reset() override {
        Base::Reset();
        currentMagentaFactor = 1;
        currentOffsets = {};
        Material().SetTextureScale(kTextures[0], Vec2(tiling1));
        Material().SetTextureScale(kTextures[1], Vec2(tiling2));
        // Writes through the reference, so objects that return the same array from Speeds() all
        // get the new speeds.
        for (Vec2& speed : Speeds()) speed = StartingSpeed();
        UpdateTextureOffset();
    }

    LogicState UpdateState() override {
        UpdateTextureOffset();
        return this->currentState;
    }

protected:
    // Must refer to storage that outlives the call, since both Reset and UpdateTextureOffset
    // change the speeds in place and expect to find them again next time.
    virtual MagentaSpeeds& Speeds() = 0;
    // Valid only after Initialize has found the renderer.
    engine::Material& Material() const { return *renderer->OwnMaterial(); }

private:
    // The order is shared with Speeds() and currentOffsets: index 0 goes with tiling1 and index 1
    // with tiling2.
    static constexpr std::array kTextures{"_MainTex", "_MainTex2"};

    void UpdateTextureOffset() {
        const float seconds = engine::DeltaTime();
        const bool isStirred = JX_BrushManager::Instance->HasPaintedOnMagenta();
        // Moves by a limited step, so the pace neither jumps when the stirring starts nor when it
        // ends.
        currentMagentaFactor = engine::MoveTowards(currentMagentaFactor, isStirred ? magentaSpeedFactor : 1,
                                                   magentaTransitionSpeed * seconds);

        for (std::size_t i = 0; i < kTextures.size(); ++i) {
            Vec2& speed = Speeds()[i];
            if (!isStirred) speed = Vec2{Wandered(speed.x), restrictMovementToNegX ? 0 : Wandered(speed.y)};
            Vec2& offset = currentOffsets[i];
            // Set before the offset advances, so the call from Reset shows exactly zero.
            Material().SetTextureOffset(kTextures[i], offset);
            offset += speed * currentMagentaFactor * seconds;
            // Keeps the fraction and its sign, so the offset stays between -1 and 1 however long
            // the scene runs.
            offset -= glm::trunc(offset);
        }
    }

    Vec2 StartingSpeed() const {
        // Speeds start at zero or above here. A growing offset slides the picture towards negative
        // x.
        if (restrictMovementToNegX) return {engine::RandomRange(0, initSpeed), 0};
        return {engine::RandomRange(-initSpeed, initSpeed), engine::RandomRange(-initSpeed, initSpeed)};
    }

    float Wandered(float speed) const {
        // The change is in proportion to the speed: with a variance of 0.01 it is at most half a
        // percent, so 0.1 ends up between 0.0995 and 0.1005. A variance below 2 cannot reverse the
        // direction.
        speed += (0.5f - engine::RandomValue()) * speed * moveSpeedVariancePerc;
        return glm::sign(speed) * engine::Clamp(std::abs(speed), minSpeed, maxSpeed);
    }

    // Speeds are in periods per second.
    float initSpeed = 0.1f;
    // Also lifts a slow starting speed: one drawn as 0.01 becomes 0.05 at the first update that is
    // not stirred.
    float minSpeed = 0.05f;
    float maxSpeed = 100;
    float moveSpeedVariancePerc = 0.01f;
    float magentaSpeedFactor = 3;
    // Change of currentMagentaFactor per second; from 1 to 3 takes one second at 2.
    float magentaTransitionSpeed = 2;
    bool restrictMovementToNegX = false;
    float tiling1 = 6;
    float tiling2 = 8;
    float zPosition = -7;

    Ref<engine::Renderer> renderer;
    std::array<Vec2, 2> currentOffsets{};
    float currentMagentaFactor = 1;
};
