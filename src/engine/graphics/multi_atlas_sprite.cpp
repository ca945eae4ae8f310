/*
 * Plays clips that are spread over several child sprites as if they belonged to one. Sprites
 * gathers the children once, making one first if data gave an atlas, and Play picks the first that
 * has the clip. The others are stopped and deactivated, and `current` remembers the choice for the
 * remaining methods.
 */
#include "engine/graphics/multi_atlas_sprite.h"

#include "engine/data/schema.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Sprites knows the generated child by this name, so creating and finding must agree on it.
constexpr const char* kChildName = "Atlas";

}  // namespace

void MultiAtlasSprite::Describe(Schema<MultiAtlasSprite>& schema) {
    schema.Field("atlas", &MultiAtlasSprite::atlas)
        .Field("clip", &MultiAtlasSprite::firstClip)
        .Field("size", &MultiAtlasSprite::size)
        .Field("material", &MultiAtlasSprite::material)
        .Field("shader", &MultiAtlasSprite::shader);
}

bool MultiAtlasSprite::HasClip(std::string_view name) {
    return std::ranges::any_of(Sprites(), [&](Ref<Sprite> sprite) { return sprite->HasClip(name); });
}

bool MultiAtlasSprite::Play(std::string_view name, PlayDirection direction) {
    const auto holder = std::ranges::find_if(Sprites(), [&](Ref<Sprite> sprite) { return sprite->HasClip(name); });
    if (holder == sprites.end()) return false;
    current = *holder;
    for (const Ref<Sprite> sprite : sprites) {
        // The chosen child stays inactive too while the owner is inactive.
        sprite->Owner().SetActive(sprite == current && Owner().IsActive());
        sprite->Stop();
    }
    current->Owner().SetLayer(Owner().GetLayer());
    return current->Play(name, direction);
}

void MultiAtlasSprite::PlayFirstClip() {
    if (Play(firstClip)) current->mirrored = false;
}

void MultiAtlasSprite::Pause() {
    if (current) current->Pause();
}

void MultiAtlasSprite::Resume() {
    if (current) current->Resume();
}

// Children added after the list is filled are not noticed; while it is empty, each call searches
// again.
const std::vector<Ref<Sprite>>& MultiAtlasSprite::Sprites() {
    if (!sprites.empty()) return sprites;
    // The copy of a live object already has the child.
    if (atlas && !Owner().FindChild(kChildName)) CreateChild();
    for (const Ref<Object> child : Owner().Children()) {
        const Ref<Sprite> sprite = child->GetComponent<Sprite>();
        if (!sprite || !sprite->GetAtlas() || (atlas && child->Name() != kChildName)) continue;
        // The sprite may outlive this component, so the callback holds a Ref and tests it before
        // use.
        sprite->onComplete = [self = Ref(this)] {
            if (self && self->onComplete) self->onComplete();
        };
        sprites.push_back(sprite);
    }
    return sprites;
}

// With the clips a and b in one atlas and c in the next, b is followed by c, and c by a.
std::string MultiAtlasSprite::NextClipName() {
    if (!current) return {};
    if (current->ClipName() != current->GetAtlas()->clips.back().name) return current->NextClipName();
    const auto next = std::next(std::ranges::find(sprites, current));
    return (next == sprites.end() ? sprites.front() : *next)->GetAtlas()->clips.front().name;
}

void MultiAtlasSprite::OnCreate() {
    Sprites();
    // A clip that was started before this call goes on playing.
    if (!current) PlayFirstClip();
}

void MultiAtlasSprite::CreateChild() {
    const Ref<Object> child = CreateObject(kChildName);
    child->SetParent(&Owner(), Keep::LocalPose);
    child->SetLayer(Owner().GetLayer());
    const Ref<Sprite> sprite = child->AddComponent<Sprite>();
    sprite->SetAtlas(atlas);
    if (size) sprite->SetSize(*size);
    if (material) sprite->SetSharedMaterial(material);
    // Follows the material, so that the shader changes the sprite's own copy and not the shared
    // material.
    if (shader) sprite->OwnMaterial()->SetShader(shader);
    child->SetActive(Owner().IsActive());
}

}  // namespace engine
