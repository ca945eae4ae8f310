#pragma once

#include "framework/manager.h"

/// A manager under which debugging objects can be hung, so that they survive level changes.
class JX_IphoneDebugPanel : public JX_Manager {};
