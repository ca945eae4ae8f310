#include "engine/graphics/drawing/world_painter.h"

#include <algorithm>
#include <deque>
#include <future>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/camera.h"
#include "engine/graphics/drawing/glyph_sheet.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/shader.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::size_t kParallelDecodes = 6;

bool ClearsScreen(const Camera& camera) {
    return !camera.target && camera.clearColor && camera.viewport == Vec4(0, 0, 1, 1);
}

}  // namespace

DrawStats WorldPainter::Draw(World& world) {
    const Resolution size = GetDisplay().Size();
    const PixelRect screen{0, 0, size.width, size.height};
    // The last level's own pictures are gone with it. Of those that outlive it, the device keeps what it or the one
    // before drew, which is what levels share even across a scene without the player, and drops the rest before the
    // next level's pictures join them.
    if (std::exchange(scenesDrawn, world.ScenesLoaded()) != world.ScenesLoaded()) {
        DropUndrawnSince(sceneStarts.front());
        sceneStarts = {sceneStarts.back(), frames + 1};
    }
    ++frames;
    queue.cameras.clear();
    queue.renderers.clear();
    world.Run(Callback::Draw, [this](Component& component) { component.OnDraw(queue); });

    batcher.stats = {};
    device.BeginFrame(size);
    if (queue.cameras.empty() || !ClearsScreen(*queue.cameras.front())) device.BeginPass(nullptr, screen, kBlack);
    for (std::size_t camera = 0; camera < queue.cameras.size(); ++camera) DrawView(camera);
    DrawOverlay(screen);
    return batcher.stats;
}

void WorldPainter::UploadFirstDrawn() {
    std::vector<Texture*> wanted;
    const auto want = [&](Texture* texture) {
        if (!texture) return;
        texture->lastDrawn = frames;
        if (!texture->onDevice && !texture->IsBlank()) wanted.push_back(texture);
    };
    list.ForEachShape([&](const Shape& shape) {
        const Material& material = *shape.material;
        want(shape.texture ? shape.texture : material.Find(kMainTexture)->texture.get());
        if (material.GetShader().IsPlain()) return;
        for (const auto& uniform : material.GetShader().Uniforms()) {
            if (uniform.type == Shader::UniformType::Texture) want(material.Find(uniform.name)->texture.get());
        }
    });
    std::ranges::sort(wanted);
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());

    // Pictures that come into view together are decoded together, which a first frame in a level needs most.
    std::deque<std::pair<Texture*, std::future<Image>>> decoding;
    const auto uploadOldest = [&] {
        Texture& texture = *decoding.front().first;
        const Image image = decoding.front().second.get();
        device.Upload(texture, &image);
        uploaded.push_back(texture.weak_from_this());
        decoding.pop_front();
    };
    for (Texture* texture : wanted) {
        decoding.emplace_back(texture, std::async(std::launch::async, [&device = std::as_const(device), texture] {
                                  Image image = texture->Survey();
                                  device.Prepare(image);
                                  return image;
                              }));
        if (decoding.size() == kParallelDecodes) uploadOldest();
    }
    while (!decoding.empty()) uploadOldest();
}

void WorldPainter::DropUndrawnSince(std::int64_t frame) {
    std::erase_if(uploaded, [frame](const std::weak_ptr<Texture>& entry) {
        const TexturePtr texture = entry.lock();
        if (!texture || !texture->onDevice) return true;
        if (texture->lastDrawn >= frame) return false;
        texture->onDevice.reset();
        return true;
    });
}

void WorldPainter::DrawView(std::size_t index) {
    const Camera& camera = *queue.cameras[index];
    batcher.SetViewport(camera.PixelViewport());
    FindLaterCovers(index);
    // The texts that were collected before the sheet grew or filled up have lost their glyphs. It can grow only a
    // few times, and a view whose glyphs fill it all is drawn with what the last try made.
    const GlyphSheet& glyphs = WorldLocal<GlyphSheet>();
    constexpr int kTries = 5;
    for (int tries = 0, generation = -1; tries < kTries && generation != glyphs.Generation(); ++tries) {
        generation = glyphs.Generation();
        Collect(camera, list);
    }
    UploadFirstDrawn();

    if (camera.target) MakeResident(*camera.target, device);
    device.BeginPass(camera.target.get(), camera.PixelViewport(), camera.clearColor);
    list.Draw(batcher);
    batcher.ForgetLaterCovers();
}

void WorldPainter::FindLaterCovers(std::size_t index) {
    const auto isOnWholeScreen = [](const Camera& camera) {
        return !camera.target && camera.viewport == Vec4(0, 0, 1, 1);
    };
    if (!isOnWholeScreen(*queue.cameras[index])) return;
    for (std::size_t next = index + 1; next < queue.cameras.size(); ++next) {
        const Camera& camera = *queue.cameras[next];
        if (!isOnWholeScreen(camera)) continue;
        Collect(camera, later);
        later.ForEachPlaced([&](const Shape& shape, const Mat4& toClip) { batcher.AddLaterCover(shape, toClip); });
    }
}

void WorldPainter::Collect(const Camera& camera, DrawList& into) {
    into.Begin(camera.WorldToClip(), camera.Owner().Rotation() * Vec3(0, 0, 1),
               static_cast<float>(camera.PixelViewport().height) / (2 * camera.size));
    for (Renderer* renderer : queue.renderers) {
        if (camera.Shows(renderer->Owner().GetLayer())) Guard(*renderer, [&] { renderer->Submit(into); });
    }
}

void WorldPainter::DrawOverlay(PixelRect screen) {
    const auto items = WorldLocal<Overlay>().Items();
    if (items.empty()) return;
    if (!overlayQuad) {
        overlayQuad = Mesh::Quad({1, 1});
        overlayMaterial = std::make_shared<Material>();
    }

    device.BeginPass(nullptr, screen, std::nullopt);
    batcher.SetViewport(screen);
    const Mat4 fromTopLeft = glm::ortho<float>(0, screen.width, screen.height, 0);
    for (const auto& [area, picture] : items) {
        const Mat4 centered = glm::translate(fromTopLeft, {area.x + area.width / 2, area.y + area.height / 2, 0});
        batcher.Add({overlayQuad.get(), overlayMaterial.get(), picture.get()},
                    glm::scale(centered, {area.width, -area.height, 1}));
    }
    batcher.Flush();
}

}  // namespace engine
