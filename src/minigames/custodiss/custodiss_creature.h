#pragma once

#include "level/logic_with_graphics_displacement_controller.h"
#include "terrain/physics/physics_character.h"

class JX_GraphicsSpriteWithMultipleAtlas;

/// A target or a friend in the smashing game. It waits unseen in its pool; the object manager steers its body, and it
/// acts the part.
class CustodissCreature : public JX_LogicWithGraphicsDisplacementController {
public:
    void Initialize() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;

    /// Hops on the spot, as the floor is hit.
    virtual void Jump();
    /// From its release until its death has played out.
    bool IsPresent() const { return isPresent; }
    void SetPresent(bool present);
    JX_PhysicsCharacter& Body() const { return *physicsComponent; }

protected:
    virtual void SetAnimation(std::string_view name, bool isLookingRight);
    /// The next state from one in which the creature has its feet on the ground.
    LogicState UpdateOnFoot(bool takesOff) const;
    LogicState UpdateDying();
    void Stop();

    Ref<JX_GraphicsSpriteWithMultipleAtlas> sprite;
    bool isDead = false;

private:
    Ref<JX_PhysicsCharacter> physicsComponent;
    bool isPresent = false;
};
