#pragma once

#include <deque>

#include "engine/graphics/assets.h"
#include "framework/logic/logic.h"
#include "terrain/physics/direction.h"

namespace engine {
class MeshRenderer;
}
class JX_GraphicsSpriteWithMultipleAtlas;
class JX_LogicPlayerSuckingVaccumore;
class JX_MinigameVaccumoreObjectManager;
class JX_Physics;
class JX_PhysicsTrigger;

/// A diner in the sorting game. It sucks in whatever lies before it, and is pleased only by the first food on its menu.
class JX_LogicPlayerVaccumore : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicPlayerVaccumore>& schema);

    void InitializeVaccumore(float timerIronStomach, int multiplicadorOnFire);
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;
    void KillIt(Dying wayToDie) override;

    void SetVelocityModifier(float speed);
    void AddSuckingVelocityModifier(float speed) { SetVelocityModifier(pushForce + speed); }
    void FillVaccumoreMenu(bool clear);
    void UpdateVaccumoreMenuGraphics();
    const std::string& WantedFood() const { return mCurrentVaccumoreMenu.front(); }

private:
    /// How a kind of food is shown on the menu.
    struct Dish {
        static void Describe(engine::Schema<Dish>& schema);

        std::string name;
        engine::MeshPtr plain;
        engine::MeshPtr bafarada;  // in a speech bubble, for the food that is wanted now
    };

    void LateReset();
    void RotateByOrientation();
    void HideMenu();
    void SetSuckingTriggerAlpha(float alpha);
    void CheckCollision();
    void Judge(const JX_Physics& meal);
    void Burning(float perc);
    engine::Routine DisableVaccumoreMultiplierAndBurn();

    Ref<JX_PhysicsTrigger> physicsComponent;  // the mouth
    Ref<JX_LogicPlayerSuckingVaccumore> suckingTrigger;
    Ref<JX_GraphicsSpriteWithMultipleAtlas> sprite;
    Ref<JX_MinigameVaccumoreObjectManager> objectManager;
    std::vector<Ref<engine::MeshRenderer>> menuPictures;
    std::vector<Dish> dishes;

    Direction pushDirection = Direction::Floor;
    float pushForce = 5;                     // units a second
    float suckingTriggerDissapearSpeed = 4;  // alpha a second
    float zPosition = -6.1f;
    float zWindPosition = -6.7f;
    float windMarginScaleY = 25;
    float windMarginPositionY = 15;
    float TimerIronStomach = 0;   // seconds
    int MultiplicadorOnFire = 0;  // points a meal, meanwhile

    std::deque<std::string> mCurrentVaccumoreMenu;
    float currentTriggerAlpha = 1;
    float mTimerEat = 0;  // seconds since the last meal
    bool mIronStomach = false;
    bool haveToAttack = false;
    bool isDead = false;
};
