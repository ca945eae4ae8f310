/*
 * Lays quads of paint behind a moving object and fades them together through one alpha.
 * UpdateState counts totSpawnTime down while the object is active and compares its place with
 * `old`, the place at the previous update, to decide whether LeaveTrail runs. Initialize must come
 * first, since it fetches the painter that the other methods use without a test.
 */
#include "terrain/paint/creator.h"

#include "terrain/paint/brush_manager.h"
#include "terrain/paint/terrain_painter.h"

void JX_Creator::Describe(engine::Schema<JX_Creator>& schema) {
    schema.Extends<JX_Logic>()
        .Required("paintHint", &JX_Creator::paintHint)
        .Field("tc", &JX_Creator::tc)
        .Field("spawnTime", &JX_Creator::spawnTime)
        .Field("initialAlpha", &JX_Creator::initialAlpha)
        .Field("decreaseFactor", &JX_Creator::decreaseFactor)
        .Field("paintingsZDisplacement", &JX_Creator::paintingsZDisplacement);
}

void JX_Creator::Initialize() {
    const JX_BrushManager& brushes = *JX_BrushManager::Instance;
    terrainPainter = GetComponent<JX_TerrainPainter>();
    terrainPainter->InitializeTerrainPainter(brushes.removingSpeed, brushes.removingDistance, true,
                                             paintingsZDisplacement, paintHint);
    old = Owner().Position();
    JX_Logic::Initialize();
}

void JX_Creator::Reset() {
    totSpawnTime = spawnTime;
    JX_Logic::Reset();
}

LogicState JX_Creator::UpdateState() {
    const Vec3 position = Owner().Position();
    if (Owner().IsActive()) totSpawnTime -= engine::DeltaTime();

    if (startDisabling) {
        // The fade does not ask whether the object is active. With the default values, alpha falls
        // from 0.3 at 0.4 a second and is gone after 0.75 seconds.
        decreasedAmount = std::min(decreasedAmount + engine::DeltaTime() * decreaseFactor, 1.0f);
        SetColorToAllMaterials(std::max(initialAlpha - decreasedAmount, 0.0f));
    } else if (Owner().IsActive()) {
        // The timer runs on below zero while the object stands still, so the next move leaves a
        // mark at once. A move in depth alone leaves none.
        if (totSpawnTime < 0 && Vec2(position) != old && !engine::Near(position, initPos)) LeaveTrail();
        SetColorToAllMaterials(initialAlpha);
    }
    terrainPainter->UpdatePaintings();
    old = position;
    return currentState;
}

void JX_Creator::LeaveTrail() {
    totSpawnTime = spawnTime;
    const Vec2 position = Owner().Position();
    if (std::ranges::find(kInks, tc) != kInks.end()) {
        terrainPainter->PaintQuad(tc, true, position);
        terrainPainter->ApplyChanges();
    } else {
        const JX_BrushManager& brushes = *JX_BrushManager::Instance;
        brushes.CreatePaintParticle({position, brushes.GetCurrentBrushZ(false) + paintingsZDisplacement},
                                    TerrainColor::Black);
    }
}

void JX_Creator::SetColorToAllMaterials(float alpha) {
    terrainPainter->SetAlpha(tc, alpha);
}

void JX_Creator::Enable() {
    DeletePaintings();
    SetColorToAllMaterials(initialAlpha);
    // Without this the next fade would start from the amount already lost.
    decreasedAmount = 0;
    startDisabling = false;
}

void JX_Creator::DeletePaintings() {
    terrainPainter->DeletePaintings();
}
