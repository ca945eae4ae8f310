/*
 * Keeps one list of playing sprites for each world and advances them once a frame. Sprite::Play
 * enters a sprite through Drive, and OnUpdate drops it once it has stopped or is gone. A sprite's
 * isPumped flag mirrors its place in the list, which prevents double entries.
 */
#include "engine/graphics/sprite_pump.h"

#include "engine/data/schema.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/guard.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct Playlist {
    Ref<SpritePump> pump;
    std::vector<Ref<Sprite>> sprites;
    int lastFrame = -1;
};

}  // namespace

void SpritePump::Drive(Sprite& sprite) {
    Playlist& playlist = WorldLocal<Playlist>();
    if (!playlist.pump) {
        const Ref<Object> object = CreateObject("SpritePump");
        object->KeepAcrossScenes();
        playlist.pump = object->AddComponent<SpritePump>();
    }
    if (!sprite.isPumped) playlist.sprites.push_back(&sprite);
    sprite.isPumped = true;
}

void SpritePump::OnCreate() {
    Playlist& playlist = WorldLocal<Playlist>();
    // A pump that exists already is adopted, so Drive need not create another.
    if (!playlist.pump) playlist.pump = this;
}

void SpritePump::OnUpdate() {
    Playlist& playlist = WorldLocal<Playlist>();
    if (playlist.lastFrame == FrameCount()) return;
    playlist.lastFrame = FrameCount();

    // A completion handler may start other sprites, which lengthens the list.
    const float seconds = DeltaTime();
    const std::size_t count = playlist.sprites.size();
    // Goes by index, since growth may move the list's storage. Sprites added meanwhile wait for
    // the next frame.
    for (std::size_t i = 0; i < count; ++i) {
        if (Sprite* sprite = playlist.sprites[i].Get()) Guard(*sprite, [&] { sprite->Advance(seconds); });
    }
    std::erase_if(playlist.sprites, [](Ref<Sprite> sprite) {
        if (sprite) sprite->isPumped = sprite->IsPlaying();
        return !sprite || !sprite->isPumped;
    });
}

}  // namespace engine
