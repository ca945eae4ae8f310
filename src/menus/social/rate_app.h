#pragma once

/// Decides when to ask the player for a rating: once ever, after an hour of play.
class RateApp {
public:
    void RateAppPetition();
    void ForceRateApp() { CallRateApp(); }
    static void ClosePrompt();

private:
    void CallRateApp();

    int timePlayedToDisplayRate = 3600;  // seconds
    bool displayedRate = false;
};
