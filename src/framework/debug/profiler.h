#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/manager.h"

/// Times named sections of code in real time, and reports now and then where the time went.
class JX_Profiler : public JX_Manager {
public:
    static inline Ref<JX_Profiler> Instance;
    static void Describe(engine::Schema<JX_Profiler>& schema);

    void OnCreate() override { Instance = this; }
    void Initialize() override;

    void StartSection(std::string_view id);
    void EndSection(std::string_view id);
    /// The bookkeeping of one frame, and the report when it is due.
    void UpdateProfiler();
    void PrintStatus();
    void ResetAllCounters();

private:
    /// All times are seconds.
    struct Section {
        float start = 0;
        float total = 0;
        int calls = 0;
        float thisFrame = 0;
        float inSlowestFrame = 0;
    };

    void TrackExtremeFrames(float deltaTime);
    void PrintSlowestFrame() const;
    bool IsWorthPrinting(float percent) const { return !discardMinimals || percent > minPercToPrint; }

    bool activateProfiler = true;
    /// -1 reports every frame, 0 never.
    int numberOfFramesBetweenPrints = 1000;
    bool resetTimeEachPrint = false;
    bool discardMinimals = false;
    float minPercToPrint = 0.5f;
    bool profileMaxDeltaTime = true;
    bool showDeltaTimeEachFrame = false;

    std::map<std::string, Section, std::less<>> sections;
    bool printedResultsFrame = false;
    float maxDeltaTime = 0;
    float minDeltaTime = 0;
    int frameCount = 0;
    float elapsedTimeAtLastReset = 0;
};
