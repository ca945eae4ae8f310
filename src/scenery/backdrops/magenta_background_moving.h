#pragma once

#include "scenery/backdrops/magenta_scrolling.h"

/// The moving layer of unpaintable ground. All such layers share their speeds.
class JX_MagentaBackgroundMoving : public MagentaScrolling<JX_Logic> {
private:
    struct SharedSpeeds : MagentaSpeeds {};

    MagentaSpeeds& Speeds() override { return engine::WorldLocal<SharedSpeeds>(); }
};
