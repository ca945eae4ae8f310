/*
 * Turns a grid of cells into runs of solid and free cells, first by column and then by row, and
 * measures the slope at both ends of the solid runs in the columns. FlushRead comes first, then
 * BackgroundLoad until the rows are complete, then CalculateAngles, because a slope is read from
 * the runs of neighbouring columns. Each call does a limited number of lines, and the counts of
 * finished lines mark where the next one resumes. Lookups clamp their line to those already built,
 * so at least one must exist.
 */
#include "terrain/ground/terrain_info.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace {

constexpr std::int16_t kWallDegrees = 90;

/// Degrees above the horizontal, negative for a fall.
float CalculateAngle(int run, int rise) {
    if (rise == 0) return 0;
    const float across = static_cast<float>(run);
    const float up = static_cast<float>(std::abs(rise));
    // Dividing by the longer side keeps the ratio at 1 or below and lets a run of 0 give 90
    // degrees. A run of 10 with a rise of -10 gives 45, and the sign makes it -45.
    const float angle = up > across ? 90 - glm::degrees(std::atan(across / up)) : glm::degrees(std::atan(up / across));
    return rise < 0 ? -angle : angle;
}

}  // namespace

void TerrainInfo::RunTable::Clear() {
    runs.clear();
    // The leading 0 stays, so Count() returns to 0 and the next line begins at run 0.
    firstRun.resize(1);
}

void TerrainInfo::RunTable::AddLine(const TerrainCell* first, int length, int stride) {
    // Two solid cells and three free ones give the runs 0 to 1 and 2 to 4. Positions are stored in
    // 16 bits, which limits how long a line may be.
    for (int start = 0, end = 0; start < length; start = ++end) {
        const bool solid = first[start * stride].IsSolid();
        while (end + 1 < length && first[(end + 1) * stride].IsSolid() == solid) ++end;
        runs.push_back({solid, static_cast<std::int16_t>(start), static_cast<std::int16_t>(end)});
    }
    firstRun.push_back(runs.size());
}

const TerrainBit& TerrainInfo::RunTable::Find(int line, int position) const {
    const TerrainLine lineRuns = Line(std::clamp(line, 0, Count() - 1));
    // The search leaves out the last run, which is therefore the answer for a position past the
    // end. A negative position gets the first run.
    return *std::find_if(lineRuns.begin(), lineRuns.end() - 1,
                         [position](const TerrainBit& run) { return run.end >= position; });
}

void TerrainInfo::FlushRead(const TerrainCell* gridCells, int gridWidth, int gridHeight) {
    cells = gridCells;
    width = gridWidth;
    height = gridHeight;
    columns.Clear();
    rows.Clear();
    numAngleColumnCharged = 0;
}

void TerrainInfo::BackgroundLoad(int lineCount) {
    for (int i = 0; i < lineCount && columns.Count() < width; ++i) {
        columns.AddLine(cells + columns.Count(), height, width);
    }
    // Rows wait for the last column, so IsLoaded() can look at the rows alone. The call that
    // finishes the columns may go on to add rows.
    if (columns.Count() < width) return;
    for (int i = 0; i < lineCount && rows.Count() < height; ++i) rows.AddLine(cells + rows.Count() * width, width, 1);
}

void TerrainInfo::CalculateAngles(int columnCount, SlopeWindow window) {
    for (int i = 0; i < columnCount && numAngleColumnCharged < width; ++i) {
        const int x = numAngleColumnCharged++;
        for (std::size_t index = columns.firstRun[x]; index < columns.firstRun[x + 1]; ++index) {
            TerrainBit& run = columns.runs[index];
            if (!run.solid) continue;
            run.angleBottom = CalculateTerrainAngle(Surface::Roof, x, run.start - 1, window);
            run.angleTop = CalculateTerrainAngle(Surface::Floor, x, run.end - 1, window);
        }
    }
}

float TerrainInfo::LoadedFraction() const {
    return static_cast<float>(columns.Count() + rows.Count()) / static_cast<float>(width + height);
}

float TerrainInfo::AnglesFraction() const {
    return static_cast<float>(numAngleColumnCharged) / static_cast<float>(width);
}

const TerrainBit& TerrainInfo::FindCurrentColumnsBlock(int x, int y) const {
    return columns.Find(x, y);
}

const TerrainBit& TerrainInfo::FindCurrentRowsBlock(int x, int y) const {
    return rows.Find(y, x);
}

int TerrainInfo::GetTerrainHeight(int x, int y) const {
    const TerrainBit& run = FindCurrentColumnsBlock(x, y);
    // In free cells the ground is the cell just below the run, or -1 if the run reaches the
    // bottom.
    return run.solid ? run.end : run.start - 1;
}

int TerrainInfo::GetRoofHeight(int x, int y) const {
    const TerrainBit& run = FindCurrentColumnsBlock(x, y);
    return run.solid ? run.start : run.end + 1;
}

std::int16_t TerrainInfo::CalculateTerrainAngle(Surface surface, int x, int y, SlopeWindow window) const {
    const bool isRoof = surface == Surface::Roof;
    const auto heightAt = [&](int column) { return isRoof ? GetRoofHeight(column, y) : GetTerrainHeight(column, y); };
    const int windowStart = x - window.width / 2;
    const int first = std::max(windowStart, 0);
    const int stop = std::min(windowStart + window.width, width - 1);

    const int firstHeight = heightAt(first);
    int previous = firstHeight;
    for (int column = first + 1; column < stop; ++column) {
        const int step = heightAt(column) - previous;
        // The floor at the foot of a wall counts as steep; the floor on top of it counts as flat.
        if (step < -window.maxStep) return isRoof || column < x ? -kWallDegrees : 0;
        if (step > window.maxStep) return isRoof || column > x ? kWallDegrees : 0;
        previous += step;
    }
    // The fraction of a degree is cut off: a rise of 3 over a window of 10 is about 16.7 degrees,
    // stored as 16.
    return static_cast<std::int16_t>(CalculateAngle(window.width, previous - firstHeight));
}
