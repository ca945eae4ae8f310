#pragma once

#include "engine/scene/component.h"

namespace engine {

class Sprite;

/// Advances every playing sprite, once a frame however many pumps there are. A world without one gets one as soon as
/// a sprite plays.
class SpritePump : public Component {
public:
    /// Has the sprite advanced for as long as it plays.
    static void Drive(Sprite& sprite);

    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace engine
