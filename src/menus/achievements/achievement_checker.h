#pragma once

/// Watches play for the achievements that depend on what happens inside a level.
class AchievementChecker {
public:
    void Initialize() {}
    void InitializeLevel() {}
    void Reset() {}
    void Update() {}
};
