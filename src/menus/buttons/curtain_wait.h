#pragma once

/// The time between a tap that closes the black curtain and the deed that the curtain is to hide.
class CurtainWait {
public:
    void Begin(bool showLoadingBall = true);
    /// For leaving a paused game, whose clock may stand still and whose sounds are only held.
    void BeginFromPause(bool showLoadingBall = true);
    void Cancel() { hasBeenActivated = false; }

    bool IsWaiting() const { return hasBeenActivated; }
    /// True once, when the curtain has closed.
    bool JustEnded();

private:
    bool hasBeenActivated = false;
};

/// Takes a tutorial's focus off the screen, takes back what an uncleared level gave, and asks for a save.
void TidyUpAbandonedLevel();
