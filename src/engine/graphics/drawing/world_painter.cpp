#include "engine/graphics/drawing/world_painter.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/camera.h"
#include "engine/graphics/drawing/glyph_sheet.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// The most pixels held decoded at once: enough for the largest pictures to be decoded side by side with the middling
/// ones, and few enough that a first frame needs no more memory on a machine with more cores.
constexpr std::int64_t kPixelsInHandAtMost = std::int64_t{16} << 20;
/// How much larger than a view the area is whose pictures are kept or brought back: half a view on every side, which
/// the player crosses in more than a second.
constexpr float kAroundWidening = 2;
/// Steps of the world, at 60 a second.
constexpr int kStepsBetweenLooksAround = 10;
constexpr int kStepsKeptWhenLeft = 180;

std::int64_t PixelCount(const Texture& texture) {
    return std::int64_t{texture.Width()} * texture.Height();
}

bool ClearsScreen(const Camera& camera) {
    return !camera.target && camera.clearColor && camera.viewport == Vec4(0, 0, 1, 1);
}

/// The picture of a shape and those that its shader samples.
template <class Visit>
void ForEachTexture(const Shape& shape, Visit visit) {
    const Material& material = *shape.material;
    visit(shape.texture ? shape.texture : material.Find(kMainTexture)->texture.get());
    if (material.GetShader().IsPlain()) return;
    for (const auto& uniform : material.GetShader().Uniforms()) {
        if (uniform.type == Shader::UniformType::Texture) visit(material.Find(uniform.name)->texture.get());
    }
}

}  // namespace

DrawStats WorldPainter::Draw(World& world) {
    const Resolution size = GetDisplay().Size();
    const PixelRect screen{0, 0, size.width, size.height};
    // The last level's own pictures are gone with it. Of those that outlive it, the device keeps what it or the one
    // before drew, which is what levels share even across a scene without the player, and drops the rest before the
    // next level's pictures join them.
    const bool isNewScene = std::exchange(scenesDrawn, world.ScenesLoaded()) != world.ScenesLoaded();
    step = world.GetTime().frame;
    if (isNewScene) {
        UploadRedecoded(true);
        DropUndrawnSince(sceneStarts.front());
        sceneStarts = {sceneStarts.back(), frames + 1};
    }
    ++frames;
    queue.cameras.clear();
    queue.renderers.clear();
    world.Run(Callback::Draw, [this](Component& component) { component.OnDraw(queue); });

    batcher.stats = {};
    device.BeginFrame(size);
    // A software renderer gives a deleted texture's memory back only at the next clear or draw, so the old level's
    // pictures are let go before the new level's are uploaded beside them.
    if (isNewScene || queue.cameras.empty() || !ClearsScreen(*queue.cameras.front()))
        device.BeginPass(nullptr, screen, kBlack);
    UploadRedecoded(false);
    for (std::size_t camera = 0; camera < queue.cameras.size(); ++camera) DrawView(camera);
    DrawOverlay(screen);
    if (step - lastLookAround >= kStepsBetweenLooksAround || isNewScene) {
        lastLookAround = step;
        for (const Camera* camera : queue.cameras) {
            if (ClearsScreen(*camera)) LookAround(*camera);
        }
        DropLeftBehind();
    }
    return batcher.stats;
}

void WorldPainter::UploadFirstDrawn() {
    std::vector<Texture*> wanted;
    const auto want = [&](Texture* texture) {
        if (!texture) return;
        texture->lastDrawn = frames;
        texture->lastNear = step;
        if (!texture->onDevice && !texture->IsBlank()) wanted.push_back(texture);
    };
    list.ForEachShape([&](const Shape& shape) { ForEachTexture(shape, want); });
    // A picture that is being decoded again is taken from there, rather than decoded beside itself.
    if (std::ranges::any_of(wanted, [&](const Texture* texture) { return IsRedecoding(*texture); })) {
        UploadRedecoded(true);
        std::erase_if(wanted, [](const Texture* texture) { return texture->onDevice != nullptr; });
    }
    std::ranges::sort(wanted);
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    // The largest first, so that the longest decoding starts at once and the small ones fill in beside it.
    std::ranges::stable_sort(wanted, std::greater{}, [](const Texture* texture) { return PixelCount(*texture); });
    DecodeAndUpload(std::move(wanted));
}

void WorldPainter::DecodeAndUpload(std::vector<Texture*> pending) {
    if (pending.empty()) return;
    // Pictures that come into view together are decoded together, on every core, which a first frame in a level
    // needs most. Each goes to the device as soon as it is ready.
    const std::size_t count = pending.size();
    const std::size_t threadCount = std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency()));
    std::mutex mutex;
    std::condition_variable changed;
    std::int64_t pixelsInHand = 0;
    std::deque<std::pair<Texture*, Image>> ready;
    std::exception_ptr failure;

    // The largest that fits beside those in hand, or any when none is.
    const auto takeNext = [&]() -> Texture* {
        const auto fits = std::ranges::find_if(pending, [&](const Texture* texture) {
            return pixelsInHand == 0 || pixelsInHand + PixelCount(*texture) <= kPixelsInHandAtMost;
        });
        if (fits == pending.end()) return nullptr;
        Texture* texture = *fits;
        pending.erase(fits);
        pixelsInHand += PixelCount(*texture);
        return texture;
    };
    const auto decode = [&] {
        std::unique_lock lock(mutex);
        while (true) {
            Texture* texture = nullptr;
            changed.wait(lock, [&] { return pending.empty() || (texture = takeNext()); });
            if (!texture) return;
            lock.unlock();
            Image image;
            try {
                image = texture->Survey();
                device.Prepare(image);
            } catch (...) {
                lock.lock();
                failure = std::current_exception();
                pending.clear();
                changed.notify_all();
                return;
            }
            lock.lock();
            ready.emplace_back(texture, std::move(image));
            changed.notify_all();
        }
    };
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < threadCount; ++i) threads.emplace_back(decode);

    try {
        for (std::size_t uploads = 0; uploads < count; ++uploads) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return !ready.empty() || failure; });
            if (failure) std::rethrow_exception(failure);
            auto [texture, image] = std::move(ready.front());
            ready.pop_front();
            lock.unlock();
            device.Upload(*texture, &image);
            uploaded.push_back(texture->weak_from_this());
            image = {};
            lock.lock();
            pixelsInHand -= PixelCount(*texture);
            changed.notify_all();
        }
    } catch (...) {
        // Let the threads end, so that they can be joined.
        const std::lock_guard lock(mutex);
        pending.clear();
        changed.notify_all();
        throw;
    }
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

void WorldPainter::LookAround(const Camera& camera) {
    Collect(camera, around, kAroundWidening);
    around.ForEachShape([&](const Shape& shape) {
        ForEachTexture(shape, [&](Texture* texture) {
            if (!texture || !texture->CanRedecode()) return;
            if (!std::exchange(texture->isPassed, true)) passed.push_back(texture->weak_from_this());
            texture->lastNear = step;
            if (texture->onDevice || IsRedecoding(*texture)) return;
            const auto redecode = [this, texture] {
                Image image = texture->Redecoded();
                device.Prepare(image);
                return image;
            };
            redecoding.emplace_back(texture->shared_from_this(), std::async(std::launch::async, redecode));
        });
    });
}

bool WorldPainter::IsRedecoding(const Texture& texture) const {
    return std::ranges::any_of(redecoding, [&](const auto& entry) { return entry.first.get() == &texture; });
}

void WorldPainter::UploadRedecoded(bool waitForAll) {
    std::erase_if(redecoding, [&](auto& entry) {
        auto& [texture, image] = entry;
        if (!waitForAll && image.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        Image decoded = image.get();
        // What only this holds belongs to a level that has ended.
        if (!texture->onDevice && texture.use_count() > 1) {
            device.Upload(*texture, &decoded);
            uploaded.push_back(texture);
        }
        return true;
    });
}

void WorldPainter::DropLeftBehind() {
    std::erase_if(passed, [&](const std::weak_ptr<Texture>& entry) {
        const TexturePtr texture = entry.lock();
        if (!texture) return true;
        if (texture->onDevice && step - texture->lastNear > kStepsKeptWhenLeft) texture->onDevice.reset();
        return false;
    });
    std::erase_if(uploaded, [](const std::weak_ptr<Texture>& entry) {
        const TexturePtr texture = entry.lock();
        return !texture || !texture->onDevice;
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

void WorldPainter::Collect(const Camera& camera, DrawList& into, float widening) {
    const bool isLookingAround = widening != 1;
    const Mat4 toClip = camera.WorldToClip();
    into.Begin(isLookingAround ? glm::scale(Mat4(1), {1 / widening, 1 / widening, 1}) * toClip : toClip,
               camera.Owner().Rotation() * Vec3(0, 0, 1),
               static_cast<float>(camera.PixelViewport().height) / (2 * camera.size));
    for (Renderer* renderer : queue.renderers) {
        // Texts draw only from the glyph sheet, which stays, and would lay out glyphs that no view shows.
        if (isLookingAround && dynamic_cast<TextMesh*>(renderer)) continue;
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
