#pragma once

#include "engine/engine.h"

/// The visible side of a game object. It hears "Initialize" and "Pause" only if its object also carries a logic
/// component; otherwise its owner must pass them on.
class JX_GraphicsComponent : public engine::Component {
public:
    static void Describe(engine::Schema<JX_GraphicsComponent>& schema);

    virtual void Enable();
    virtual void Disable();
    virtual void Pause() { isPaused = true; }
    virtual void Unpause() { isPaused = false; }
    virtual void Initialize() { isInitialized = true; }
    virtual void Reset() { Unpause(); }
    virtual bool IsAutomaticallyActivated() const { return false; }

    bool IsEnabled() const { return isEnabled; }
    bool IsInitialized() const { return isInitialized; }
    bool IsPaused() const { return isPaused; }

protected:
    /// Switches the object's renderer, if it has one.
    void SetRendererEnabled(bool enabled);

    bool isEnabled = false;

private:
    bool isPaused = false;
    bool isInitialized = false;
};
