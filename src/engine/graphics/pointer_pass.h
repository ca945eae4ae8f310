#pragma once

namespace engine {

class World;

/// The part of a frame that follows the late steps: OnClick for the objects that were clicked, then OnOverlay.
void RunPointerPass(World& world);

}  // namespace engine
