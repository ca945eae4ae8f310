#pragma once

#include "framework/logic/logic.h"
#include "terrain/physics/physics_movable.h"

namespace engine {
class Renderer;
}
class JX_HudElement;

/// Anything that the player can carry to a mouth in the sorting game. It waits unseen in `Die` until it is launched.
class Morsel : public JX_Logic {
public:
    static void Describe(engine::Schema<Morsel>& schema);

    void OnCreate() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    /// Brings it into play, at rest.
    void Launch(Vec3 position);
    bool IsDrawn() const;
    JX_PhysicsMovable& Body() const { return *physics; }

private:
    void ComerAlimento();

    Ref<engine::Renderer> picture;
    Ref<JX_PhysicsMovable> physics;
    Ref<JX_HudElement> hudElement;
    bool doCrash = false;  // it has been eaten
};

/// A food of one of the kinds that menus are made of.
class JX_LogicAlimentVaccumore : public Morsel {
public:
    static void Describe(engine::Schema<JX_LogicAlimentVaccumore>& schema);

    std::string alimentoName;
};

/// Gives the Vaccumore that eats it an iron stomach.
class JX_LogicBonusVaccumore : public Morsel {};
