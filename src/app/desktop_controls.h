#pragma once

#include <deque>
#include <optional>
#include <set>

#include "engine/io/device_event.h"

namespace app {

/// Lets a mouse and a keyboard play a game made for touch and tilt. The left button is a finger; the walking and
/// jumping keys become tilt, or fingers on the on-screen controls, as the chosen scheme has it. Real touches and real
/// tilt pass straight through.
class DesktopControls : public engine::InputSource {
public:
    // Finger 0 stays free, because the back key's tap uses it.
    static constexpr int kPointerFinger = 1;
    static constexpr int kSliderFinger = 3;
    static constexpr int kJumpFinger = 4;

    void Push(engine::DeviceEvent event) { queue.push_back(std::move(event)); }
    void Poll(engine::Input& input) override;

private:
    bool MustWait(const engine::DeviceEvent& event, const engine::Input& input) const;
    void Apply(const engine::DeviceEvent& event, engine::Input& input);
    void SetKey(engine::Key key, bool isDown, engine::Input& input);
    void LiftFinger(int fingerId, engine::Input& input);
    void ReleaseEverything(engine::Input& input);

    void TranslateKeys(engine::Input& input);
    /// -1 for left, 1 for right or 0. Of two opposite keys, the later one wins.
    int WalkDirection(const engine::Input& input);
    void HoldControl(int fingerId, std::optional<engine::Vec2> pixel, engine::Input& input);

    std::deque<engine::DeviceEvent> queue;
    std::set<int> liftedThisFrame;
    std::set<int> fingersOfKeys;
    /// Flat enough not to count as a tilt, but facing the player, as the game demands.
    engine::Vec3 deviceTilt{0, -0.01f, 0};
    float jolt = 0;  // gravities
    int latestDirection = 0;
};

}  // namespace app
