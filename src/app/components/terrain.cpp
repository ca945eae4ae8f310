/*
 * Hands the physics, terrain and painting classes to the engine's registry. A first block adds the
 * 11 physics types and a second adds the 10 terrain, paint and brush types, which together match
 * the 21 terrain headers one to one. The function only adds to the registry it is given.
 */
#include "terrain/ground/terrain.h"

#include "app/components.h"
#include "terrain/electricity/paint_electricity.h"
#include "terrain/paint/brush.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/paint/creator.h"
#include "terrain/paint/level_brushes.h"
#include "terrain/paint/logic_cursor.h"
#include "terrain/paint/paint.h"
#include "terrain/paint/paint_hint.h"
#include "terrain/paint/terrain_painter.h"
#include "terrain/physics/physics.h"
#include "terrain/physics/physics_character.h"
#include "terrain/physics/physics_character_crawlaggar_minigame.h"
#include "terrain/physics/physics_flying.h"
#include "terrain/physics/physics_flying_character.h"
#include "terrain/physics/physics_klimeth.h"
#include "terrain/physics/physics_manager.h"
#include "terrain/physics/physics_movable.h"
#include "terrain/physics/physics_solid_movable.h"
#include "terrain/physics/physics_trigger.h"
#include "terrain/physics/physics_zezo.h"

// The blank line in the list is the only grouping there is: both blocks go into the same registry
// and neither reads anything from the other.
void app::RegisterTerrain(engine::Registry& registry) {
    registry.Add<JX_PhysicsManager>();
    registry.Add<JX_Physics>();
    registry.Add<JX_PhysicsSolidMovable>();
    registry.Add<JX_PhysicsTrigger>();
    registry.Add<JX_PhysicsMovable>();
    registry.Add<JX_PhysicsCharacter>();
    registry.Add<JX_PhysicsZezo>();
    registry.Add<JX_PhysicsKlimeth>();
    // The Crawlaggar minigame's body is registered here with the rest of the physics, not with the
    // minigame classes, because its header is in the terrain folder.
    registry.Add<JX_PhysicsCharacterCrawlaggarMinigame>();
    registry.Add<JX_PhysicsFlying>();
    registry.Add<JX_PhysicsFlyingCharacter>();

    registry.Add<JX_Terrain>();
    registry.Add<JX_TerrainPainter>();
    registry.Add<JX_Paint>();
    // The hint itself. The triggers with similar names, JX_PaintHintTrigger and
    // JX_PaintHintDisableTrigger, are registered with the story classes.
    registry.Add<JX_PaintHint>();
    registry.Add<JX_PaintElectricity>();
    registry.Add<JX_BrushManager>();
    registry.Add<JX_Brush>();
    registry.Add<JX_LevelBrushes>();
    registry.Add<JX_LogicCursor>();
    registry.Add<JX_Creator>();
}
