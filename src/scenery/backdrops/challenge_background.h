#pragma once

#include "framework/logic/logic.h"

/// Marks the background that belongs to challenge mode.
class JX_ChallengeBackground : public JX_Logic {};
