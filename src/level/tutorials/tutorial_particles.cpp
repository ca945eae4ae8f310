/*
 * Moves a paint creator along a row of nodes, again and again, as a ghost of the stroke to make.
 * UpdateState waits, moves, waits for the fade and rewinds, and does nothing while hidden. Show
 * and Hide act only on a change, so they can be called every frame without restarting the stroke
 * or the checkers. Initialize has to make the creator before the first Show.
 */
#include "level/tutorials/tutorial_particles.h"

#include <algorithm>

#include "framework/world/game_world_manager.h"
#include "level/color_checker.h"
#include "level/node.h"
#include "terrain/paint/creator.h"

void JX_TutorialParticles::Describe(engine::Schema<JX_TutorialParticles>& schema) {
    using Self = JX_TutorialParticles;
    schema.Extends<JX_Logic>()
        .Field("nodes", &Self::nodes)
        .Required("creatorTemplate", &Self::creatorTemplate)
        .Field("terrainColor", &Self::terrainColor)
        .Field("timeToFadeParticles", &Self::timeToFadeParticles)
        .Field("spd", &Self::spd)
        .Rule("needs two nodes", [](const Self& particles) { return particles.nodes.size() >= 2; });
}

void JX_TutorialParticles::Initialize() {
    // A second Initialize reuses the creator instead of adding another to the world.
    if (!creator) {
        const auto object = JX_GameWorldManager::Instance->CreateGameObject(creatorTemplate, Owner().Position());
        creator = object->GetComponent<JX_Creator>();
        object->SetActive(false);
    }
    colorCheckers = GetComponentsInChildren<JX_ColorChecker>();
    for (const auto checker : colorCheckers) checker->colorToCheck = terrainColor;
    Rewind();
    JX_Logic::Initialize();
}

void JX_TutorialParticles::Reset() {
    Hide();
    for (const auto checker : colorCheckers) checker->StopChecking();
    JX_Logic::Reset();
}

LogicState JX_TutorialParticles::UpdateState() {
    if (isHided) return currentState;
    if (phase == Phase::Moving) {
        Move();
    } else if (CountDown()) {
        // Rewind leads back to Enabling, which waits once more, so with 1.5 s per wait two strokes
        // are 3 s apart.
        phase == Phase::Enabling ? Launch() : Rewind();
    }
    return currentState;
}

void JX_TutorialParticles::Show() {
    if (!std::exchange(isHided, false)) return;
    for (const auto checker : colorCheckers) checker->StartChecking();
}

void JX_TutorialParticles::Hide() {
    // The checkers keep running here; only Reset stops them, so ShowUntilPainted can still ask
    // them while the stroke is hidden.
    if (std::exchange(isHided, true)) return;
    creator->DeletePaintings();
    Rewind();
}

bool JX_TutorialParticles::CountDown() {
    currentTimeToFadeParticles -= engine::DeltaTime();
    if (currentTimeToFadeParticles > 0) return false;
    // Refilled on expiry, so the next phase that waits gets its full time.
    currentTimeToFadeParticles = timeToFadeParticles;
    return true;
}

void JX_TutorialParticles::Rewind() {
    phase = Phase::Enabling;
    currentNode = 0;
    currentTimeToFadeParticles = timeToFadeParticles;
    creator->initPos = nodes.front()->Owner().Position();
    creator->Owner().SetPosition(creator->initPos);
}

void JX_TutorialParticles::Launch() {
    phase = Phase::Moving;
    creator->tc = terrainColor;
    creator->Enable();
    creator->Owner().SetActive(true);
}

void JX_TutorialParticles::Move() {
    const Vec2 position = creator->Owner().Position();
    const Vec2 target = nodes[currentNode]->Owner().Position();
    const float distance = glm::distance(position, target);
    const float stride = static_cast<float>(spd) * engine::DeltaTime();
    // With 10 units to go and a stride of 4 it covers 0.4 of the way. A distance of 0, as at the
    // first node after Rewind, falls through to the snap below and is never divided by.
    if (distance > stride) return creator->Owner().SetXY(position + (target - position) * (stride / distance));

    creator->Owner().SetXY(target);
    if (++currentNode < nodes.size()) return;
    creator->startDisabling = true;
    phase = Phase::Disabling;
}

bool JX_TutorialParticles::IsPaintedOfRightColor() const {
    // With no checkers this is true, and ShowUntilPainted then hides the stroke.
    return std::ranges::all_of(colorCheckers, [](auto checker) { return checker->IsPaintedOfRightColor(); });
}

Vec3 JX_TutorialParticles::GetCenterNodesPosition() const {
    Vec3 sum{};
    for (const auto node : nodes) sum += node->Owner().Position();
    // The schema's rule of at least two nodes keeps this from dividing by zero.
    return sum / static_cast<float>(nodes.size());
}

Vec3 JX_TutorialParticles::GetCurrentCreator() const {
    return creator->Owner().Position();
}
