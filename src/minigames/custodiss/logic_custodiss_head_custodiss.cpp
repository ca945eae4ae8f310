/*
 * Ties the head's slam to its eye. The eye is shown and set free on entering Alert and hidden on
 * entering another state. GetReady calls it back to the centre and tells whether it has arrived.
 */
#include "minigames/custodiss/logic_custodiss_head_custodiss.h"

#include "minigames/custodiss/logic_custodiss_eye_custodiss.h"

namespace {

constexpr int kSlamFrame = 5;
constexpr float kDepth = -4.55f;
constexpr float kRumbleSeconds = 3.1f;

}  // namespace

void JX_LogicCustodissHeadCustodiss::Describe(engine::Schema<JX_LogicCustodissHeadCustodiss>& schema) {
    schema.Extends<SmashingLimb>().Required("custodiesEye", &JX_LogicCustodissHeadCustodiss::custodiesEye);
}

JX_LogicCustodissHeadCustodiss::JX_LogicCustodissHeadCustodiss() : SmashingLimb(kSlamFrame, kDepth) {}

void JX_LogicCustodissHeadCustodiss::ChangeState(LogicState state) {
    if (state == LogicState::Alert) {
        custodiesEye->Show();
        custodiesEye->SetFree();
    } else {
        custodiesEye->Hide();
    }
    if (state == LogicState::AttackStart) Thump(kRumbleSeconds);
    SmashingLimb::ChangeState(state);
}

// Made to be asked repeatedly: each call sends the eye home again, and the answer stays false
// until it is there.
bool JX_LogicCustodissHeadCustodiss::GetReady() {
    custodiesEye->ReturnToCenter();
    return custodiesEye->IsAtCenter();
}
