/*
 * Counts cells of one colour in a fixed area and reports the result as its state: Idle when not
 * asked, else Activated or Disactivated. LateReset finds the ground and the area, NextState
 * decides, and UpdateState advances the counter that spaces out the counting.
 */
#include "level/color_checker.h"

#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "terrain/ground/terrain.h"
#include "terrain/physics/physics_manager.h"

using enum LogicState;

void JX_ColorChecker::Describe(engine::Schema<JX_ColorChecker>& schema) {
    schema.Extends<JX_Logic>()
        .Field("width", &JX_ColorChecker::width)
        .Field("height", &JX_ColorChecker::height)
        .Field("colorToCheck", &JX_ColorChecker::colorToCheck)
        .Field("numberOfPaintingsOfThisColor", &JX_ColorChecker::numberOfPaintingsOfThisColor)
        .Field("spacing", &JX_ColorChecker::spacing)
        .Rule("needs a spacing of at least 1", [](const JX_ColorChecker& checker) { return checker.spacing > 0; })
        .On(msg::LateReset, &JX_ColorChecker::LateReset);
}

void JX_ColorChecker::Initialize() {
    JX_Logic::Initialize();
    currentToughUpdateFrame = JX_GameWorldManager::Instance->GetInitialToughUpdateFrame();
    updateOnlyIfInsidePhysicsRadium = true;
}

void JX_ColorChecker::Reset() {
    StopChecking();
    JX_Logic::Reset();
}

void JX_ColorChecker::LateReset() {
    terrain = JX_PhysicsManager::Instance->CalculateCurrentTerrain(Owner().Position(), terrain, terrainPixel);
    checkPaintingQuad = JX_Quad(Owner().Position(), width, height);
}

LogicState JX_ColorChecker::UpdateState() {
    const LogicState next = NextState();
    // The counter stands still on a change of state, so a look that changes the answer is repeated
    // on the next update. With a cycle of 5, a steady state is checked every fifth update.
    if (next == currentState) {
        const int cycle = JX_GameWorldManager::Instance->numberOfToughUpdateFrames;
        currentToughUpdateFrame = cycle == 0 ? currentToughUpdateFrame + 1 : (currentToughUpdateFrame + 1) % cycle;
    }
    return next;
}

LogicState JX_ColorChecker::NextState() const {
    if (!checkingColor) return Idle;
    // The first update after a start answers Disactivated without looking.
    if (currentState == Idle) return Disactivated;
    if (currentToughUpdateFrame != 0) return currentState;
    return IsPainted() ? Activated : Disactivated;
}

bool JX_ColorChecker::IsPainted() const {
    // Missing or unread ground counts as unpainted.
    return terrain && terrain->IsReaded() &&
           terrain->CountNumberOfPaintings(numberOfPaintingsOfThisColor, colorToCheck, terrainPixel, checkPaintingQuad,
                                           spacing);
}
