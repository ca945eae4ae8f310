/*
 * Times each state of a script and moves it on through a table of steps. ChangeState zeroes the
 * clock, and GoWhen adds to it for as long as the state holds.
 */
#include "level/stepped_logic.h"

#include <algorithm>
#include <array>

using enum LogicState;

namespace {

// The steps are not neighbours in the enumeration.
constexpr std::array kSteps{Step00, Step01, Step02, Step03, Step04, Step05, Step06, Step07, Step08, Step09,
                            Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19,
                            Step20, Step21, Step22, Step23, Step24, Step25, Step26, Step27, Step28, Step29,
                            Step30, Step31, Step32, Step33, Step34, Step35, Step36, Step37, Step38, Step39,
                            Step40, Step41, Step42, Step43, Step44, Step45};

}  // namespace

void SteppedLogic::ChangeState(LogicState state) {
    currentElapsedTime = 0;
    JX_Logic::ChangeState(state);
}

int SteppedLogic::StepNumber(LogicState state) {
    const auto step = std::ranges::find(kSteps, state);
    return step == kSteps.end() ? -1 : static_cast<int>(step - kSteps.begin());
}

LogicState SteppedLogic::GoWhen(bool done, LogicState next) {
    if (done) return next;
    // Time is added after the test, so the first update sees 0: with frames of 0.02 seconds,
    // Elapsed(0.05) holds on the fourth.
    currentElapsedTime += engine::DeltaTime();
    return currentState;
}

LogicState SteppedLogic::NextWhen(bool done) {
    // A state that is no step gives -1 + 1 = 0, hence Step00. The lookup runs even when done is
    // false, so Step45 must use GoWhen: at() throws past the end.
    return GoWhen(done, kSteps.at(StepNumber(currentState) + 1));
}
