/*
 * Checks what the profiler prints, by gathering the log's lines while a section is begun and ended
 * over two frames.
 */
#include "framework/debug/profiler.h"

#include "support/game_test.h"

namespace {

using Profiler = GameTest;

TEST_F(Profiler, ReportsTheSectionsThatWereBegunWhenTheReportIsDue) {
    LoadScene("objects: [{template: Profiler, set: {JX_Profiler: {numberOfFramesBetweenPrints: 2}}}]");
    auto& profiler = *JX_Profiler::Instance;
    std::string report;
    const engine::LogRedirect log([&](engine::LogLevel, std::string_view line) { report += line; });

    profiler.Initialize();
    for (int frame = 0; frame < 2; ++frame) {
        // The report is due every 2 frames: both passes start with it empty, and the second
        // UpdateProfiler is the one that writes it.
        EXPECT_EQ(report, "");
        profiler.StartSection("Work");
        Step();
        profiler.EndSection("Work");
        profiler.EndSection("NeverBegun");
        profiler.UpdateProfiler();
    }
    EXPECT_NE(report.find("calls: 2"), std::string::npos) << report;
    EXPECT_EQ(report.find("NeverBegun"), std::string::npos);
}

}  // namespace
