/*
 * Measures named sections between StartSection and EndSection, adding each run to the section's
 * total and keeping its time for the present frame. UpdateProfiler closes the frame: it compares
 * the frame with the slowest and fastest so far, clears the per-frame times and prints a report
 * when one is due. Percentages are taken against the time since the last reset.
 */
#include "framework/debug/profiler.h"

#include <algorithm>

#include <malloc.h>

namespace {

// Starting value for the minimum, so that the first frame measured replaces it.
constexpr float kLongerThanAnyFrame = 100;  // seconds
constexpr double kBytesPerMegabyte = 1 << 20;

}  // namespace

void JX_Profiler::Describe(engine::Schema<JX_Profiler>& schema) {
    schema.Field("activateProfiler", &JX_Profiler::activateProfiler)
        .Field("numberOfFramesBetweenPrints", &JX_Profiler::numberOfFramesBetweenPrints)
        .Field("resetTimeEachPrint", &JX_Profiler::resetTimeEachPrint)
        .Field("discardMinimals", &JX_Profiler::discardMinimals)
        .Field("minPercToPrint", &JX_Profiler::minPercToPrint)
        .Field("profileMaxDeltaTime", &JX_Profiler::profileMaxDeltaTime)
        .Field("showDeltaTimeEachFrame", &JX_Profiler::showDeltaTimeEachFrame);
}

void JX_Profiler::Initialize() {
    frameCount = 0;
    sections.clear();
    printedResultsFrame = false;
    ResetAllCounters();
    StartUpdating();
}

void JX_Profiler::ResetAllCounters() {
    elapsedTimeAtLastReset = engine::RealTime();
    // The sections themselves stay, along with their start times, so one that is open during a
    // reset can still be ended.
    for (auto& [id, section] : sections) {
        section.total = 0;
        section.calls = 0;
    }
    maxDeltaTime = 0;
    minDeltaTime = kLongerThanAnyFrame;
}

void JX_Profiler::StartSection(std::string_view id) {
    if (activateProfiler) sections[std::string(id)].start = engine::RealTime();
}

void JX_Profiler::EndSection(std::string_view id) {
    // The map's transparent comparison finds the name without building a string. An unknown name,
    // such as one never started, is ignored.
    const auto entry = sections.find(id);
    if (entry == sections.end()) return;
    Section& section = entry->second;
    section.thisFrame = engine::RealTime() - section.start;
    section.total += section.thisFrame;
    ++section.calls;
}

void JX_Profiler::UpdateProfiler() {
    if (!canStartUpdating || !activateProfiler) return;
    if (showDeltaTimeEachFrame) engine::LogInfo("deltaTime: {}", engine::DeltaTime());
    if (profileMaxDeltaTime) TrackExtremeFrames(engine::DeltaTime());

    ++frameCount;
    // Zero is tested first because a remainder by zero is undefined. With 1000 the report comes at
    // frames 1000, 2000 and so on; with -1 the remainder is always 0, so every frame reports.
    if (numberOfFramesBetweenPrints == 0 || frameCount % numberOfFramesBetweenPrints != 0) return;
    PrintStatus();
    if (resetTimeEachPrint) ResetAllCounters();
}

void JX_Profiler::TrackExtremeFrames(float deltaTime) {
    // A frame that printed the report is slow for that reason alone.
    const bool isSlowest = !std::exchange(printedResultsFrame, false) && deltaTime > maxDeltaTime;
    if (isSlowest) {
        maxDeltaTime = deltaTime;
        if (showDeltaTimeEachFrame) engine::LogInfo("NEW maxDeltaTime: {}", maxDeltaTime);
    }
    minDeltaTime = std::min(minDeltaTime, deltaTime);
    for (auto& [id, section] : sections) {
        // Copied before the clearing below, which makes a section that does not run in the next
        // frame count as zero there.
        if (isSlowest) section.inSlowestFrame = section.thisFrame;
        section.thisFrame = 0;
    }
}

void JX_Profiler::PrintStatus() {
    printedResultsFrame = true;
    const float elapsed = engine::RealTime() - elapsedTimeAtLastReset;
    engine::LogInfo("---Profiler---framecount: {} elapsedTime: {} --------------------------------------------------",
                    frameCount, elapsed);
    for (const auto& [id, section] : sections) {
        // A section with 2 seconds in total over 20 elapsed shows 10. Nested sections each count
        // their full time, so the percentages can add up to more than 100.
        const float percent = section.total / elapsed * 100;
        if (!IsWorthPrinting(percent)) continue;
        engine::LogInfo("       {} - {} pc  elapsedTime {} calls: {}", id, percent, section.total, section.calls);
    }
    engine::LogInfo("...");
    if (profileMaxDeltaTime) PrintSlowestFrame();
    const auto heap = mallinfo2();
    // Large blocks that malloc maps directly are counted apart, in hblkhd, so both figures are
    // needed for the total in use.
    engine::LogInfo("Total allocated memory : {:.1f} Mb", (heap.uordblks + heap.hblkhd) / kBytesPerMegabyte);
}

void JX_Profiler::PrintSlowestFrame() const {
    const auto printHeading = [this] { engine::LogInfo("       ***MAXDELTATIME {} MAXDELTATIME***", maxDeltaTime); };
    printHeading();
    for (const auto& [id, section] : sections) {
        // Here the share is of the one slowest frame: 0.02 seconds out of 0.05 gives 40.
        const float percent = section.inSlowestFrame / maxDeltaTime * 100;
        if (!IsWorthPrinting(percent)) continue;
        engine::LogInfo("       {} - {} pc  elapsedTime {}", id, percent, section.inSlowestFrame);
    }
    printHeading();
    engine::LogInfo("       ***MIN {} MIN***", minDeltaTime);
}
