#pragma once

#include "framework/logic/logic.h"
#include "terrain/physics/collision.h"

class JX_GraphicsSprite;
class JX_LogicTrigger;
class JX_Node;
class JX_PhysicsTrigger;

/// A head that strikes down, or to the left, and draws back: by its own clock, or on a timer's pulse. Its clocks run on
/// through a reset.
class JX_Piston : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_Piston>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;

    void Pulse() { timeToMove = timeToMove || stoppedTop; }
    bool IsAtTop() const { return stoppedTop; }

    bool isManaged = false;

private:
    void ApplyObjectEffect(JX_Collision collision);

    void PlaceDust();
    void CrushWhatIsInside();
    LogicState Rest();
    bool HasRestedAtTop();
    LogicState DecideMove();
    LogicState Rise();
    LogicState Strike();
    void Slam();
    bool MoveHead(float end, float velocity);
    int Axis() const { return horizontal ? 0 : 1; }

    bool horizontal = false;
    bool killingPiston = false;  // a touch is enough
    Ref<JX_Node> nodeStop;
    float distance = 1280;  // the stroke's length, unless nodeStop gives it
    float spd = 2;          // downward strokes a second
    float pistonTime = 5;   // least seconds from one departure to the next
    float TimestopTop = 0;  // least seconds of rest
    float TimestopBottom = 0.5f;
    float zPosition = -4.9f;

    Ref<JX_Physics> phys;
    Ref<JX_GraphicsSprite> sprite;
    Ref<JX_LogicTrigger> killTrigger;
    Ref<JX_PhysicsTrigger> killTriggerPhysics;
    Ref<JX_GraphicsSprite> dust1, dust2;
    Vec3 InitPos;

    float currPistonTime = 0;
    float timestopTotTop = 0;
    float timestopTotBottom = 0;
    bool stoppedTop = true;
    bool stoppedBot = false;
    bool returning = false;  // the last move decided was a rise
    bool timeToMove = false;
};
