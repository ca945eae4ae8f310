/*
 * Drives a walker that erases paint while it walks and turns, and kills the Zezo on contact.
 * UpdateState picks the next state, and ChangeState sets up its clip, sounds and body. Walk and
 * Turn both end in Graze, which erases and then lets death, a state change and contact decide, in
 * that order. Entering Walk fixes the area to erase, and a frame counter that runs in every state
 * decides when erasing may happen. A frontal contact leads to Attack, where SeizeZezo opens the
 * bite and DecideBite finishes it.
 */
#include "enemies/walkers/logic_klimeth.h"

#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/world/game_world_manager.h"
#include "level/zezo/logic_zezo.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/physics/physics_character.h"
#include "terrain/physics/physics_manager.h"

using enum LogicState;

namespace {

/// Above the erased area's centre, as a fraction of its height.
constexpr float kPuffHeight = 0.3f;
constexpr float kNoRadius = -1;

}  // namespace

void JX_LogicKlimeth::Describe(engine::Schema<JX_LogicKlimeth>& schema) {
    using Self = JX_LogicKlimeth;
    schema.Extends<JX_LogicCrawlaggar>()
        .Field("removePaintQuadSizeX", &Self::removePaintQuadSizeX)
        .Field("removePaintQuadSizeY", &Self::removePaintQuadSizeY)
        .Field("removePaintQuadSizeDisplacement", &Self::removePaintQuadSizeDisplacement)
        .Field("killZezoFrame", &Self::killZezoFrame)
        .Field("numParticlesCreated", &Self::numParticlesCreated);
}

void JX_LogicKlimeth::Initialize() {
    JX_LogicCrawlaggar::Initialize();
    // With a start of 7 and a period of 10, the third update wraps the counter to 0 and is the
    // first that may erase.
    currentToughUpdateFrame = JX_GameWorldManager::Instance->GetInitialToughUpdateFrame();
}

void JX_LogicKlimeth::KillIt(Dying wayToDie) {
    // Other ways to die are dropped here and do not reach the base class.
    if (wayToDie == Dying::Fire || wayToDie == Dying::FireCocorain || wayToDie == Dying::Void) {
        JX_LogicCrawlaggar::KillIt(wayToDie);
    }
}

void JX_LogicKlimeth::ChangeState(LogicState state) {
    // Walk and Turn start this sound again below, so a bite or a death goes on without it.
    StopFx("Klimeth_walk");
    switch (state) {
        case Walk:
            // Turn leaves this area alone, so during a turn it stays on the side where the last
            // Walk put it.
            removePaintingsQuad = CalculateRemoveQuad(IsLookingRight());
            PlayWalkSound();
            ShowInverted("Walk");
            ResumePatrol();
            break;
        case Turn:
            PlayWalkSound();
            Show("Turn");
            break;
        case Attack:
            PlayFx("Klimeth_attack");
            ShowInverted("Kill");
            SeizeZezo();
            break;
        case Die:
            physicsComponent->SetForceUnattachAllParticles(true);
            physicsComponent->Disable();
            ShowInverted("Die");
            PlayFx("Klimeth_dies");
            break;
        case Disactivated: Vanish(); break;
        default: break;
    }
    EnterStateQuietly(state);
}

LogicState JX_LogicKlimeth::UpdateState() {
    UpdateToughUpdateFrame();
    switch (currentState) {
        case Walk:
            UpdateIsAtBorder();
            StopIfBorder();
            DoWalkMovement();
            return Graze(physicsComponent->HasChangedDirection() ? Turn : Walk);
        case Turn: return Graze(WhenClipEnds(Walk));
        case Attack: return DecideBite();
        case Die: return WhenClipEnds(Disactivated);
        case DieByFalling:
        case Disactivated: return Disactivated;
        default: ReportUnknownState(currentState); return currentState;
    }
}

LogicState JX_LogicKlimeth::Graze(LogicState next) {
    DeleteAPaint();
    PlayWalkSound();
    next = FirstDue({Die, DieByFalling}).value_or(next);
    if (next != currentState) return next;
    // This comes before the general contact kill, which would otherwise end the Zezo without a
    // bite.
    if (HasCollidedWithZezoFront()) return Attack;
    KillZezoIfCollided();
    return currentState;
}

void JX_LogicKlimeth::SeizeZezo() {
    JX_LogicZezo& zezo = *JX_GameWorldManager::Instance->GetZezo();
    // A grounded Zezo is held until DecideBite kills it, while one in the air dies at once.
    if (zezo.GetZezoPhysics()->IsGrounded()) {
        zezo.Paralize();
    } else {
        KillZezo();
    }
}

LogicState JX_LogicKlimeth::DecideBite() {
    UpdateIsAtBorder();
    StopIfBorder();
    const LogicState next = FirstDue({Die, DieByFalling}).value_or(WhenClipEnds(Walk));
    // Nothing but death frees a seized Zezo, so a bite that is cut short must still kill.
    const bool jawsAreShut = sprite->GetCurrentFrame() >= killZezoFrame || next != Attack;
    // The jaws count as shut on every frame from killZezoFrame on, so the state check keeps a
    // dying Zezo from being killed again.
    if (jawsAreShut && JX_GameWorldManager::Instance->GetZezo()->GetCurrentState() != Die) KillZezo();
    return next;
}

JX_Quad JX_LogicKlimeth::CalculateRemoveQuad(bool lookingRight) const {
    Vec3 center = removePaintQuadSizeDisplacement;
    // The displacement is given for a body that looks right, so (20, 5) becomes (-20, 5) when it
    // looks left.
    if (!lookingRight) center.x = -center.x;
    return JX_Quad(center, removePaintQuadSizeX, removePaintQuadSizeY);
}

void JX_LogicKlimeth::UpdateToughUpdateFrame() {
    ++currentToughUpdateFrame;
    // With a period of 4 the counter runs 0, 1, 2, 3, 0. A period of 0 skips the wrap, since a
    // remainder by zero is undefined.
    if (const int period = JX_GameWorldManager::Instance->numberOfToughUpdateFrames) currentToughUpdateFrame %= period;
}

void JX_LogicKlimeth::DeleteAPaint() {
    if (currentToughUpdateFrame != 0 || physicsComponent->IsSleeping()) return;
    const JX_Quad area(removePaintingsQuad.GetCenterPosition() + physicsComponent->GetPosition(),
                       removePaintingsQuad.width, removePaintingsQuad.height);
    if (!JX_PhysicsManager::Instance->RemovePaintingsInsideQuad(RemovePaintingsMode::GraphicsAndPhysics, area, false,
                                                                false, kNoRadius, this, false)) {
        return;
    }

    const JX_BrushManager& brushes = *JX_BrushManager::Instance;
    for (int i = 0; i < numParticlesCreated; ++i) {
        const float size = brushes.brushParticleSize - engine::RandomValue() * brushes.brushParticlesSizeRandomization;
        // Spreads the puffs from left to right. With a left bound of 100, a width of 60, three
        // puffs and a size of 6, the step is 18 and x becomes 106, 124 and 142. The size is drawn
        // anew for each puff, so real gaps vary.
        const float x = area.leftBound + (area.width - size) / numParticlesCreated * i + size;
        PuffBlackPaint({x, area.GetCenterPosition().y + kPuffHeight * area.height}, size, engine::RandomValue() * 360);
    }
}
