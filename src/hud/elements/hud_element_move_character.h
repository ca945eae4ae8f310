#pragma once

#include "hud/elements/hud_element.h"

/// A bare area that takes presses, for its owner to read.
class JX_HudElementMoveCharacter : public JX_HudElement {};
