#pragma once

#include "engine/engine.h"

/// A service that lives for the whole run. The loaders create every manager before they initialise any, and a manager
/// does no per-frame work until it has been started.
class JX_Manager : public engine::Component {
public:
    virtual void Initialize() { canStartUpdating = false; }
    virtual void StartUpdating() { canStartUpdating = true; }
    /// A minigame's controller is the one manager that ends with its level.
    virtual bool IsMinigameController() const { return false; }

    bool CanStartUpdating() const { return canStartUpdating; }

protected:
    bool canStartUpdating = false;
};
