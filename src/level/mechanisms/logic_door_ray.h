#pragma once

#include "framework/logic/logic_activable_by_triggers.h"
#include "terrain/physics/direction.h"

namespace engine {
class MeshRenderer;
}
class JX_Node;
class JX_Physics;
class JX_PhysicsSolidMovable;

/// A barrier of light, with a cap on its tip. It shrinks into its base while all its triggers are active, and grows
/// back when they are not, crushing what it pins. The drawings are its siblings, and are drawn as if it grew upwards.
class JX_LogicDoorRay : public JX_LogicActivableByTriggers {
public:
    static void Describe(engine::Schema<JX_LogicDoorRay>& schema);

    void Initialize() override;
    void Reset() override;
    void OnActivated() override;
    void OnDisactivated() override;
    void OnUpdateActivated() override;
    void OnUpdateDisactivated() override;

private:
    void LateReset();

    void SetZ();
    void RotateByOrientation();
    void MeasureToStop();

    float Length() const;
    void SetLength(float length);
    void GrowIfPossible(float time);
    void Ungrow(float time);
    void UngrowIsComplete();
    void ReturnToInitialGrowth();
    void KillCollidingStuckObjects();
    void UpdateGraphics();

    Direction growingDir = Direction::Roof;
    Ref<JX_Node> nodeStop;
    float maxGrowth = 0;           // the full length, unless nodeStop gives it
    float heightGrowSpeed = 5;     // units per second
    float heightUngrowSpeed = 30;  // units per second
    bool oneUseDoor = false;
    bool disableKill = false;

    Ref<Object> dLight, dBase, dTapaDoor, dMetallicCanal;
    float baseDoorZ = -7.1f;
    float buttonZ = -6.9f;
    float canalsDisplacementZ = 0;
    float physDifferenceBetweenTapaAndPhys = 5;

    Ref<JX_Physics> phys;
    Ref<JX_PhysicsSolidMovable> tapaPhys;
    Ref<engine::MeshRenderer> childFilter;
    bool hasArrivedToLimit = false;
    bool usedDoor = false;
    bool dontPlaySound = false;
};
