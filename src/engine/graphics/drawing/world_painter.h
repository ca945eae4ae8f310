#pragma once

#include <array>
#include <future>
#include <vector>

#include "engine/graphics/drawing/batcher.h"
#include "engine/graphics/drawing/draw_queue.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace engine {

class World;

/// Draws a world's frames on a device. Keep one for as long as both live: it reuses its memory from frame to frame.
class WorldPainter {
public:
    explicit WorldPainter(RenderDevice& target) : device(target), batcher(target) {}

    /// Draws each camera's view and the overlay. A picture goes to the device when it is first drawn.
    DrawStats Draw(World& world);

private:
    void DrawView(std::size_t camera);
    /// Tells the batcher what the views drawn after this one over the whole screen hide for certain.
    void FindLaterCovers(std::size_t camera);
    /// Uploads the pictures that the collected view draws and the device lacks.
    void UploadFirstDrawn();
    void DecodeAndUpload(std::vector<Texture*> pending);
    /// Frees the device's copies of the pictures that no frame has drawn since that one. Whatever draws one again
    /// uploads it again.
    void DropUndrawnSince(std::int64_t frame);
    /// Notes the pictures that lie within a margin around a view that clears the screen, and decodes again, on other
    /// threads, those of them that the device lacks, so that they are back before they come into view.
    void LookAround(const Camera& camera);
    bool IsRedecoding(const Texture& texture) const;
    void UploadRedecoded(bool waitForAll);
    /// Frees the device's copies of the pictures that a view has left and not come near for a while.
    void DropLeftBehind();
    void Collect(const Camera& camera, DrawList& into, float widening = 1);
    void DrawOverlay(PixelRect screen);

    RenderDevice& device;
    Batcher batcher;
    DrawQueue queue;
    DrawList list;
    DrawList later;  // a view drawn after the one in `list`
    std::vector<std::weak_ptr<Texture>> uploaded;
    /// Those of them that a view which clears the screen has passed, and which are freed once it has left them behind.
    std::vector<std::weak_ptr<Texture>> passed;
    std::vector<std::pair<TexturePtr, std::future<Image>>> redecoding;
    DrawList around;
    int step = 0;  // the world's
    int lastLookAround = 0;
    std::int64_t frames = 0;
    std::array<std::int64_t, 2> sceneStarts{};  // the first frames of the scene before and of the one drawn
    int scenesDrawn = 0;
    MeshPtr overlayQuad;
    MaterialPtr overlayMaterial;
};

}  // namespace engine
