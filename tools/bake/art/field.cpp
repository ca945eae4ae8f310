/*
 * Blurs grids of floats and measures distances on them, handling one axis at a time. Blurred
 * filters the columns and transposes, twice, so the field ends up the way round that it began.
 * DistanceTo sweeps up and down the columns and then settles each row from the result, and
 * SignedDistance joins two such fields, one for each side of an edge.
 */
#include "bake/art/field.h"

#include <cmath>

namespace bake {
namespace {

constexpr int kBoxPasses = 3;
// The starting distance of a cell that is no seed. It is also the ceiling: a field without seeds
// keeps it everywhere.
constexpr float kFar = 2000;  // cells

Field Transposed(const Field& field) {
    constexpr int kStrip = 16;  // rows that stay in the cache together
    Field result({field.size.y, field.size.x});
    for (int top = 0; top < field.size.y; top += kStrip) {
        const int rows = std::min(kStrip, field.size.y - top);
        ForEachCell({rows, field.size.x}, [&](int row, int x) { result(top + row, x) = field(x, top + row); });
    }
    return result;
}

/// Averages each column over a window whose radius need not be whole.
Field BoxBlurredColumns(const Field& field, float radius) {
    const int whole = int(radius);
    const float fringe = radius - float(whole);
    // A radius of 1.5 takes three whole cells and half of one at each end, 4 in all, which is 2 *
    // 1.5 + 1.
    const float weight = 1 / (2 * radius + 1);
    const auto row = [&](int y) { return &field.Clamped(0, y); };
    std::vector<float> sums(field.size.x);
    for (int y = -whole; y <= whole; ++y) std::transform(sums.begin(), sums.end(), row(y), sums.begin(), std::plus());

    Field result(field.size);
    for (int y = 0; y < field.size.y; ++y) {
        const float *above = row(y - whole - 1), *first = row(y - whole), *below = row(y + whole + 1);
        for (int x = 0; x < field.size.x; ++x) {
            result(x, y) = (sums[x] + fringe * (above[x] + below[x])) * weight;
            // Slides the window down a row for the next round, so the cost does not grow with the
            // radius. Rows beyond the edge repeat the outermost one.
            sums[x] += below[x] - first[x];
        }
    }
    return result;
}

/// Turns a row of vertical distances into true ones, through the lower envelope of the parabolas that they span.
void SpreadAlongRow(float* row, int length) {
    struct Parabola {
        int x;
        double height;
        double start;
    };
    std::vector<Parabola> envelope;
    for (int x = 0; x < length; ++x) {
        // The first parabola starts at minus infinity, so it is never popped and the envelope
        // cannot run empty in either loop.
        Parabola next{x, double(row[x]) * row[x], -HUGE_VAL};
        for (; !envelope.empty(); envelope.pop_back()) {
            const Parabola& last = envelope.back();
            // Where the new parabola drops below the last one. For heights 0 at x 0 and 8 at x 4
            // that is (8 / 4 + 4) / 2 = 3. If this is no later than the last one's own start, the
            // last is lowest nowhere and goes.
            next.start = ((next.height - last.height) / (x - last.x) + x + last.x) / 2;
            if (next.start > last.start) break;
        }
        envelope.push_back(next);
    }
    // From the right, because the parabola at the back rules the right end. The row can be
    // overwritten, as the envelope holds its own heights.
    for (int x = length - 1; x >= 0; --x) {
        while (envelope.back().start > x) envelope.pop_back();
        const double across = x - envelope.back().x;
        row[x] = float(std::sqrt(envelope.back().height + across * across));
    }
}

}  // namespace

Field Blurred(Field field, float deviation) {
    // Three boxes of radius r have a variance of about r * r + r, and this solves that for the
    // deviation: 2 gives about 1.56, and 0 leaves the field alone. It holds for three passes only.
    const float radius = std::sqrt(deviation * deviation + 0.25f) - 0.5f;
    for (int axis = 0; axis < 2; ++axis) {
        for (int pass = 0; pass < kBoxPasses; ++pass) field = BoxBlurredColumns(field, radius);
        field = Transposed(field);
    }
    return field;
}

Field DistanceTo(const Field& seeds) {
    Field distance = seeds.Map([](float seed) { return seed > 0.5f ? 0 : kFar; });
    const auto relax = [&](int x, int y, int from) {
        distance(x, y) = std::min(distance(x, y), distance(x, from) + 1);
    };
    const int last = seeds.size.y - 1;
    // Each row builds on the one just finished, so the row order matters: downwards here, then
    // upwards.
    ForEachCell({seeds.size.x, last}, [&](int x, int y) { relax(x, y + 1, y); });
    ForEachCell({seeds.size.x, last}, [&](int x, int y) { relax(x, last - y - 1, last - y); });
    for (int y = 0; y <= last; ++y) SpreadAlongRow(&distance(0, y), seeds.size.x);
    return distance;
}

Field SignedDistance(const Field& coverage) {
    const Field outside = DistanceTo(coverage);
    Field distance = DistanceTo(coverage.Map([](float covered) { return covered > 0.5f ? 0.0f : 1.0f; }));
    ForEachCell(coverage.size, [&](int x, int y) {
        const float covered = coverage(x, y);
        // Uses partial coverage to place the edge within a cell. Beside a straight edge, a full
        // cell gives 1 - 1.5 + 1 = 0.5 and an empty one 0.5 + 0 - 1 = -0.5, while a cell covered
        // by a half gives 0 or close to it from either side.
        distance(x, y) = covered > 0.5f ? distance(x, y) - 1.5f + covered : 0.5f + covered - outside(x, y);
    });
    return distance;
}

}  // namespace bake
