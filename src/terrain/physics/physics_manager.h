/*
 * Joins the bodies, terrain, paint and electricity of a level behind one shared instance. Bodies
 * register here and are held in one of three lists, by whether they are enabled, asleep or
 * disabled, and a table remembers which pairs may touch. InitializeLevel has to run before a level
 * is played, as it gathers the painters and sets up terrain and path search. Paint deletion and
 * electricity checks pass through here too, so that flags and counters shared by many bodies live
 * in one place.
 */
#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "framework/long_frame_filter.h"
#include "framework/manager.h"
#include "framework/quad.h"
#include "terrain/electricity/pathfinding_module.h"
#include "terrain/ground/terrain_pair.h"
#include "terrain/ground/terrain_streamer.h"
#include "terrain/paint/paint_stroke.h"
#include "terrain/paint/remove_paintings_mode.h"
#include "terrain/physics/body_list.h"
#include "terrain/terrain_color.h"

// Only references to these types appear here, so their full headers are left to the source files.
class JX_Logic;
class JX_Physics;
class JX_Terrain;
class JX_TerrainPainter;

/// The physical world: its bodies, its terrain pieces and the paint on them, and the tuning that all bodies share.
/// The world manager has it take one step a frame.
class JX_PhysicsManager : public JX_Manager {
public:
    static inline Ref<JX_PhysicsManager> Instance;
    static void Describe(engine::Schema<JX_PhysicsManager>& schema);

    // Bodies reach the manager through Instance, which refers to nothing until this has run.
    void OnCreate() override { Instance = this; }
    void OnUpdate() override;
    void Initialize() override;
    void InitializeLevel();
    void ReturnToLastCheckPoint();
    void Reset();
    void LateReset();
    // Forgets the bodies but not the stored pair answers, which stay until the next
    // InitializeLevel.
    void EndLevel() { ClearBodies(); }
    void UpdatePhysics();

    // Bodies.
    void AddPhysicsObject(Ref<JX_Physics> body);
    // The entry point for a body that may not have an id yet. AddPhysicsObject only moves a body
    // between lists.
    void EnablePhysicsObject(Ref<JX_Physics> body);
    void DisablePhysicsObject(Ref<JX_Physics> body);
    // Takes the body out of all three lists. Contacts that others still hold with it are cleared
    // separately, by RemoveCollisionsWithThisObjectFromOtherObjects.
    void RemovePhysicsObjectFromManager(Ref<JX_Physics> body);
    const BodyList& GetEnabledBodies() const { return enabledPhysicsObjects; }
    bool IsSleeping(Ref<JX_Physics> body) const;
    /// Gives the body an id if it has none, and works out afresh which others it may touch.
    void SetIDAndPrecalculateCollisions(Ref<JX_Physics> body);
    /// Parts a body that appears in mid-frame sideways from those it overlaps.
    void CheckCollisionsForNewEnabledObject(Ref<JX_Physics> body);
    void RemoveCollisionsWithThisObjectFromOtherObjects(Ref<JX_Physics> body);
    // Call it before a search that uses the marks, since a finished search leaves them set.
    void UnMarkAllPhysicsObjects();
    void DoNextMovement(JX_Physics& body) const;
    bool CanUpdateBrownStuff() const { return canUpdateBrownStuff; }
    // The choice lasts until Reset, which allows it again.
    void SetCanUpdateBrownStuff(bool canUpdate) { canUpdateBrownStuff = canUpdate; }
    // The first number in a level is 0. InitializeLevel starts over, so numbers from different
    // levels may be equal and must not be compared.
    int GetAccelerationModifierId() { return currentAccelerationModifierId++; }

    // Terrain pieces.
    void AddTerrain(Ref<JX_Terrain> terrain);
    void ClearTerrains();
    Ref<JX_Terrain> GetLevelTerrain(int id) const;
    /// The piece that holds the point, looking first at the hint and its neighbours. Without one the pixel is kept.
    Ref<JX_Terrain> CalculateCurrentTerrain(Vec3 position, Ref<JX_Terrain> hint, Vec2& terrainPixel) const;
    Ref<JX_Terrain> CalculateNearestTerrain(Vec3 position) const;
    void CalculateOverlappingTerrains(const JX_Quad& quad, std::vector<Ref<JX_Terrain>>& terrains) const;
    bool TerrainConnectionIsPossible(Ref<JX_Terrain> a, Ref<JX_Terrain> b) const;
    void SetLevelDisabledTerrainConnections(const std::vector<Ref<JX_Terrain>>& a,
                                            const std::vector<Ref<JX_Terrain>>& b);
    void UpdateDynamicTerrainLoading();
    void RepaintAllAutoPaints();

    // Paint.
    void PaintNextTouch(float screenX, float screenY, bool newLine);
    void FastAccessChangeColor(TerrainColor color);
    bool HasTouchedPaintableLastFrame() const;
    bool PaintPoint(Vec3 worldPoint, TerrainColor color, bool doRecentVertexAnimation,
                    Ref<JX_TerrainPainter> terrainPainter = {}, bool readTerrainPainting = false,
                    bool ignoreBackgorunds = false);
    bool RemovePaintingsInsideQuad(RemovePaintingsMode mode, const JX_Quad& removeQuad, bool usePainting,
                                   bool brushSizeMargin, float radiumToUseInsteadQuad,
                                   Ref<JX_Logic> logicToRemovePaints, bool createParticleWhenRemovingQuad,
                                   bool removeOnlyOneColor = false, TerrainColor colorToRemove = TerrainColor::White);
    bool RemovePaintingsOutsideQuad(RemovePaintingsMode mode, const JX_Quad& removeQuad, bool usePainting,
                                    bool brushSizeMargin, float radiumToUseInsteadQuad,
                                    Ref<JX_Logic> logicToRemovePaints, bool createParticleWhenRemovingQuad);
    bool HasPaintingInsideRadium(Vec3 center, float radium) const;
    // Whatever the argument, this also refills the paint and resets the brush depth.
    void DeleteAllPaintingObjects(bool deletePermanentPaintings);
    /// Whether all paint was deleted in the previous frame.
    bool HasDeletedAllPaintings() const { return hasDeletedAllPaintingsLastFrame; }

    // Electricity.
    void ActivateRefreshYellow() { pfModule.ReactivatePathfinding(); }
    void ActivateRefreshYellow(int generatorId) { pfModule.ReactivatePathfinding(generatorId); }
    // InitializeLevel overwrites this according to the brush colours, so a caller has to set it
    // after that.
    void SetElectricityCanBeCut(bool canBeCut) { electricityCanBeCut = canBeCut; }
    void CheckIfElectricityPathHasBeenCut(const JX_Quad& electricityRemoved);
    void CheckIfElectricityPathHasBeenCutOutside(const JX_Quad& electricityRemoved);
    void IncreaseYellowIterationsThisFrame() { ++numberOfYellowIterationsThisFrame; }
    int GetNumberOfYellowIterationsThisFrame() const { return numberOfYellowIterationsThisFrame; }

    // Tuning. Lengths are world units, times seconds and angles degrees; data/templates/terrain/ has the game's values.
    float gravity = 4.5f;
    float initYVelocity = 10;
    // At 0 the body loses no speed to this surface.
    float whiteFrictionFactor = 0;  // friction is the speed lost in a second
    float blueFrictionFactor = 0;
    float blackFrictionFactor = 0;
    float brownFrictionFactor = 0;
    float afterGreenCollisionFrictionFactor = 0;
    float whiteAccelerationFactor = 0;
    float blueAccelerationFactor = 0;
    float blackAccelerationFactor = 0;
    float brownAccelerationFactor = 0;
    float blueMaxVelocityFactor = 0;
    float blackMaxVelocityFactor = 0;
    float brownMaxVelocityFactor = 0;

    int framesForGrounding = 2;
    float timeToStartFalling = 0.05f;
    float timeToStartFallingOnIce = 0.12f;
    float maxElapsedTimeOutOfTerrain = 1.5f;
    int maxAngleHeight = 50;  // anything taller is a wall
    float maxTerrainAngle = 60;
    float maxSlidingAngleIfNotBorder = 89;
    int nearAnglesUsedToDetectSliding = 3;
    int widthUsedToCalculateAngle = 10;
    int maxTerrainTextureSize = 128;  // pixels
    float connectionBorder = 20;
    float terrainDistanceMargin = 5;
    float maxPositionCorrectionIfChangedTerrain = 10;

    float minVelocityToBounceY = 20;
    int minTerrainBounceAngle = 20;
    int maxTerrainBounceAngle = 70;
    float minGreenSidesBounceVelocity = 50;
    float timeToNeglectFrictionAfterCollisionWithGreenSides = 0.5f;
    float brownStickedPositionMargin = 2;
    float timeUntilCanControlAfterUnsticked = 0.2f;
    // Contact need not be unbroken. For a body that can burn, 3 seconds on red, 1 away and 3 more
    // on it make 5, which kills.
    float redKillTime = 5;
    int maxYellowIterationsPerFrame = 5;
    int pathfindingReduction = 2;  // pixels

    float objectCollisionMargin = 1;
    Vec3 autoPushWhenCantStackForce{100, 100, 0};
    float physicsUpdateRadium = 1000;         // bodies farther than this from the Zezo sleep
    // Handed to stepFrames by Initialize and again by Reset, so a value changed in play takes hold
    // at the next reset.
    float maximumTimeToUpdatePhysics = 0.2f;  // longer frames are skipped
    float displacementSpeedScale = 4;
    float displacementAmortiguation = 1.8f;

    std::vector<Ref<JX_Terrain>> levelTerrains;  // by id
    TerrainStreamer streamer;
    JX_PathfindingModule pfModule;

private:
    void InitializeTerrains();
    void LoadTerrainAround(Vec3 respawnPosition);

    void StepLevel();
    void StepMinigame();
    void ResetAllCollisionsWithObjects();
    void UpdateSleepingObjects();
    void UpdateDisabledObjects();
    void MoveBodiesExcept(Ref<JX_Physics> excepted);
    void CheckCollisionsWithTerrain();
    void CheckPhysicsObjectsCollisionsAndResolve();
    void NotifyOverlaps(JX_Physics& trigger);
    void FindContacts(JX_Physics& body);
    bool CanMeet(const JX_Physics& body, const JX_Physics& other);
    void UpdateControlVars();

    // Serves the work that concerns every known body: clearing, removal, pair answers and contact
    // cleanup. A further list has to be added here, or its bodies would be passed over by all of
    // these.
    std::array<BodyList*, 3> BodyLists() {
        return {&enabledPhysicsObjects, &sleepingPhysicsObjects, &disabledPhysicsObjects};
    }
    void ClearBodies();
    int GetNextID();
    static bool CanCollisionPrecalculate(const JX_Physics& a, const JX_Physics& b);
    // Stores the answer when it has none yet, so it cannot be const.
    bool CanCollide(const JX_Physics& a, const JX_Physics& b);

    // A body should be in just one of these three lists. Disabling takes it out of the other two,
    // and enabling takes it out of the disabled list unless it is asleep, in which case nothing
    // moves.
    BodyList enabledPhysicsObjects;
    BodyList sleepingPhysicsObjects;
    BodyList disabledPhysicsObjects;
    // An answer does not follow later changes to a body's layer, exclusions or trigger state.
    // Whoever changes those must have the body's pairs worked out again.
    std::unordered_map<int, bool> canCollisionDictonary;  // by pair of ids
    // Runs on from level to level, because bodies pooled earlier keep the ids they were given.
    int currentID = 0;
    int currentAccelerationModifierId = 0;

    bool debuggingPhysics = true;  // the profiler times each stage of the step
    // Read when Initialize builds stepFrames. Reset renews the time limit only.
    int mFramesToChangeTime = LongFrameFilter::kLongFramesTolerated;
    LongFrameFilter stepFrames;  // longer frames skip the step

    std::vector<TerrainPair> levelDisabledTerrainConnections;
    PaintStroke stroke;
    // Gathered in InitializeLevel. Entries may become empty during play and are skipped when paint
    // is deleted.
    std::vector<Ref<JX_TerrainPainter>> terrainPainterObjects;
    // Set at any point in a frame, and not what HasDeletedAllPaintings reports. OnUpdate moves it
    // into the flag below, so all who ask during the following frame get the same answer.
    bool hasDeletedAllPaintingsThisFrame = false;
    bool hasDeletedAllPaintingsLastFrame = false;
    // While false, both checks for a cut path return without searching.
    bool electricityCanBeCut = true;

    int numberOfYellowIterationsThisFrame = 0;
    bool canUpdateBrownStuff = true;
};
