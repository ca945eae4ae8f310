/*
 * Joins the id and phase of each current touch into one log line with the frame number; without
 * touches it logs nothing.
 */
#include "framework/debug/test.h"

#include <string>

#include "engine/io/input.h"

void Test::OnUpdate() {
    std::string fingers;
    for (const engine::Touch& touch : engine::GetInput().Touches()) {
        fingers += fmt::format("{} :: {} -> ", touch.fingerId, engine::NameOf(touch.phase));
    }
    if (!fingers.empty()) engine::LogInfo("{} :: {}", engine::FrameCount(), fingers);
}
