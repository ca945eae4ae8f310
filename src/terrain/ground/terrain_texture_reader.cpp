/*
 * Reads a piece's physics texture into cells in small steps and keeps them for painting and
 * erasing. SetCurrentTerrain sizes the cells, and ReadNextBlock then works through the states:
 * pixels become cells, edges are marked, terrainInfo builds its data and angles, and a bare copy
 * is kept before the piece's paintings are prepared. Painting changes terrainChared; erasing
 * copies back from terrainCharedOriginal, which belongs to the current piece only once that copy
 * has been made.
 */
#include "terrain/ground/terrain_texture_reader.h"

#include <array>

#include "terrain/ground/terrain.h"

namespace {

using State = TerrainReaderState;

constexpr TerrainCell kPlainAir{};

struct Swatch {
    engine::Pixel pixel;
    TerrainCell cell;
};

constexpr std::array kSwatches{
    Swatch{{0, 0, 0}, {TerrainColor::Black, TerrainBorder::NoBorder}},
    Swatch{{255, 0, 255}, {TerrainColor::NonTraspasableNonPaintable, TerrainBorder::NoBorder}},
    Swatch{{255, 255, 255}, kPlainAir},
    Swatch{{0, 255, 255}, {TerrainColor::White, TerrainBorder::NoPhysicsEffectNoBorder}},
};

int SquaredDistance(engine::Pixel a, engine::Pixel b) {
    const glm::ivec3 d{a.r - b.r, a.g - b.g, a.b - b.b};
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

/// Paint ends at such a cell.
bool IsOpen(TerrainCell cell) {
    // Compares the whole cell with plain air, so a cell that differs in its border alone is not
    // open, whereas magenta is open whatever its border.
    return cell == kPlainAir || cell.Color() == TerrainColor::NonTraspasableNonPaintable;
}

engine::Pixel DebugPixel(TerrainCell cell) {
    // By TerrainColor.
    static const std::array<Vec3, 9> kColors{{{1, 1, 1},
                                              {0, 0, 0},
                                              {0, 0, 1},
                                              {1, 0, 0},
                                              {1, 0.92f, 0.016f},
                                              {0, 1, 0},
                                              {0.4f, 0.2f, 0.2f},
                                              {1, 0, 1},
                                              {0.5f, 0.5f, 0.5f}}};
    Vec3 color = kColors[static_cast<std::size_t>(cell.Color())];
    switch (cell.Border()) {
        case TerrainBorder::Border: color = (color + Vec3(1, 0, 0)) / 2.0f; break;
        case TerrainBorder::NoPhysicsEffectBorder: color = (color + Vec3(0, 0, 1)) / 2.0f; break;
        case TerrainBorder::NoPhysicsEffectNoBorder: color = (color + Vec3(0, 1, 1)) / 2.0f; break;
        default: break;
    }
    // The bytes are cut, not rounded: black mixed half with red gives 0.5 * 255 = 127.5, so 127.
    const glm::u8vec3 bytes(color * 255.0f);
    return {bytes.r, bytes.g, bytes.b, 255};
}

}  // namespace

TerrainCell TerrainTextureReader::BasicColorToChar(engine::Pixel pixel) {
    // Alpha takes no part. Grey (128, 128, 128) lies 49152 from black and 48387 from white, so it
    // becomes air, while (127, 127, 127) becomes ground.
    return std::ranges::min(kSwatches, {},
                            [pixel](const Swatch& swatch) { return SquaredDistance(swatch.pixel, pixel); })
        .cell;
}

void TerrainTextureReader::SetCurrentTerrain(Ref<JX_Terrain> piece) {
    terrain = piece;
    state = State::ReadingTexture;
    currentWidth = piece->GetWidthInPixels();
    currentHeight = piece->GetHeightInPixels();
    // The reader may have been taken from its last piece halfway through a pass.
    whereImY = 0;
    terrainChared.resize(static_cast<std::size_t>(currentWidth) * static_cast<std::size_t>(currentHeight));
    // Comes after the resize, which may move the cells that this pointer names.
    terrainInfo.FlushRead(terrainChared.data(), currentWidth, currentHeight);
}

void TerrainTextureReader::SetEmpty() {
    terrain = nullptr;
    state = State::Empty;
}

void TerrainTextureReader::ReadNextBlock(int blockSize) {
    switch (state) {
        case State::ReadingTexture:
            if (ReadRows(blockSize, &TerrainTextureReader::ClassifyRow)) state = State::CalculatingBorders;
            break;
        // Needs the first pass finished, because marking a row also looks at the row above it.
        case State::CalculatingBorders:
            if (ReadRows(blockSize, &TerrainTextureReader::MarkBorders)) state = State::CalculatingTerrainEnds;
            break;
        case State::CalculatingTerrainEnds:
            // Reading marks no cell as an end, so this step changes nothing; it still takes its step of the reading.
            state = State::GeneratePhysics;
            break;
        case State::GeneratePhysics:
            terrainInfo.BackgroundLoad(blockSize);
            if (terrainInfo.IsLoaded()) state = State::CalculatingAngles;
            break;
        case State::CalculatingAngles:
            terrainInfo.CalculateAngles(blockSize, terrain->GetSlopeWindow());
            if (terrainInfo.HasCalculatedAngles()) state = State::CopyOriginalTerrain;
            break;
        case State::CopyOriginalTerrain:
            // Before the paint is written back, or erasing would restore it for ever, unseen.
            terrainCharedOriginal = terrainChared;
            state = State::Repainting;
            break;
        case State::Repainting:
            terrain->PrepareTerrainPaintingsMatrix();
            state = State::OK;
            break;
        case State::OK:
        case State::Empty: break;
    }
}

// A block as long as the longer side is enough for a whole pass, by rows or by columns.
void TerrainTextureReader::ForceLoadEntireTerrain() {
    while (!IsReaded() && !IsEmpty()) ReadNextBlock(std::max(currentWidth, currentHeight));
}

bool TerrainTextureReader::ReadRows(int count, void (TerrainTextureReader::*readRow)(int)) {
    // The last block is cut short: at row 8 of 10, a count of 4 reads two rows. After that
    // whereImY returns to 0 for the next pass.
    const int end = std::min(whereImY + count, currentHeight);
    while (whereImY < end) (this->*readRow)(whereImY++);
    if (whereImY < currentHeight) return false;
    whereImY = 0;
    return true;
}

void TerrainTextureReader::ClassifyRow(int y) {
    const engine::Pixel* row = &terrain->GetPhysicsTexture().At(0, y);
    TerrainCell* cells = &terrainChared[Index(0, y)];
    for (int x = 0; x < currentWidth; ++x) {
        // Runs of one colour copy their neighbour's cell and skip the search through the swatches.
        cells[x] = x > 0 && row[x] == row[x - 1] ? cells[x - 1] : BasicColorToChar(row[x]);
    }
}

void TerrainTextureReader::MarkBorders(int y) {
    const TerrainCell* below = &terrainChared[Index(0, CorrectY(y - 1))];
    const TerrainCell* above = &terrainChared[Index(0, CorrectY(y + 1))];
    TerrainCell* row = &terrainChared[Index(0, y)];
    const auto hasOpenCell = [&](int x) { return IsOpen(below[x]) || IsOpen(row[x]) || IsOpen(above[x]); };

    for (int x = 0; x < currentWidth; ++x) {
        if (row[x] == kPlainAir) continue;
        // Clamping repeats the outermost cells, so ground is not a border just because the piece
        // ends there. A magenta cell is open itself and is therefore marked wherever it lies.
        const bool nextToOpen = hasOpenCell(CorrectX(x - 1)) || hasOpenCell(x) || hasOpenCell(CorrectX(x + 1));
        if (!nextToOpen) continue;
        // The colour is kept, so magenta still counts as open for the cells marked after this one.
        row[x] = {row[x].Color(),
                  row[x].HasPhysicsEffect() ? TerrainBorder::Border : TerrainBorder::NoPhysicsEffectBorder};
    }
}

glm::ivec2 TerrainTextureReader::OutwardDirection(int x, int y) const {
    glm::ivec2 sum{};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // Over flat ground the three cells above are open: (-1, 1) + (0, 1) + (1, 1) = (0, 3).
            // The sum is not of unit length, and it is zero where the open cells cancel out or
            // there are none.
            if (IsOpen(GetTerrainSettings(CorrectX(x + dx), CorrectY(y + dy)))) sum += glm::ivec2(dx, dy);
        }
    }
    return sum;
}

void TerrainTextureReader::SetTerrainColorIfPhysicsPaintable(CellRect area, TerrainColor color) {
    area = area.Intersection(Bounds());
    // Both corners belong to the area, hence the <=; Bounds() ends at the last cell, not one past
    // it.
    for (int y = area.min.y; y <= area.max.y; ++y) {
        for (int x = area.min.x; x <= area.max.x; ++x) {
            if (GetTerrainSettings(x, y).IsPhysicsPaintable()) SetTerrainColor(x, y, color);
        }
    }
}

int TerrainTextureReader::RemovePhysicsColors(CellRect area) {
    area = area.Intersection(Bounds());
    int restored = 0;
    for (int y = area.min.y; y <= area.max.y; ++y) {
        for (int x = area.min.x; x <= area.max.x; ++x) {
            const std::size_t i = Index(x, y);
            // Must be counted before the next line makes the two equal.
            restored += terrainChared[i] != terrainCharedOriginal[i];
            terrainChared[i] = terrainCharedOriginal[i];
        }
    }
    return restored;
}

void TerrainTextureReader::RestoreTerrainColor() {
    // Before the reading ends, the bare copy may still be that of an earlier piece, with another
    // size.
    if (IsReaded()) std::ranges::copy(terrainCharedOriginal, terrainChared.begin());
}

engine::Image TerrainTextureReader::GeneratePhysicsDebugTexture() const {
    engine::Image image(currentWidth, currentHeight);
    std::ranges::transform(terrainChared, image.pixels.begin(), DebugPixel);
    return image;
}

std::string TerrainTextureReader::GetReadingPercentage() const {
    const auto percent = [](float fraction) { return fmt::format("{} %", static_cast<int>(fraction * 100)); };
    switch (state) {
        case State::ReadingTexture:
        case State::CalculatingBorders:
        case State::CalculatingTerrainEnds:
            // Each pass counts from 0 again, so the figure is for the current state, not the whole
            // reading: row 45 of 60 shows 75 %.
            return percent(static_cast<float>(whereImY) / static_cast<float>(currentHeight));
        case State::GeneratePhysics: return percent(terrainInfo.LoadedFraction());
        case State::CalculatingAngles: return percent(terrainInfo.AnglesFraction());
        default: return {};
    }
}
