/*
 * Adds the graphics component types to the registry that the caller passes in, one call each, in
 * alphabetical order. A type added to the list needs its header included above, since Add takes it
 * as template argument.
 */
#include "engine/graphics/components.h"

#include "engine/data/registry.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/collision_shape.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/multi_atlas_sprite.h"
#include "engine/graphics/sprite_pump.h"
#include "engine/graphics/text_mesh.h"

namespace engine {

void RegisterGraphicsComponents(Registry& registry) {
    registry.Add<Animation>();
    registry.Add<Camera>();
    registry.Add<CollisionShape>();
    registry.Add<MeshRenderer>();
    registry.Add<MultiAtlasSprite>();
    registry.Add<Sprite>();
    registry.Add<SpritePump>();
    registry.Add<TextMesh>();
}

}  // namespace engine
