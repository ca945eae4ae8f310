/*
 * Hands a fixed set of readers to the pieces near the Zezo and spreads their reading over many
 * frames. A change of piece releases the readers no longer wanted and gives empty ones to the new
 * pieces; then each update reads the slots in order until time runs out. How often reading found
 * time is sampled, and the samples shift the frame rate that sets the time limit.
 * InitTextureReaders must come first, as slots are indexed up to terrainCacheSize.
 */
#include "terrain/ground/terrain_streamer.h"

#include "engine/io/display.h"
#include "terrain/ground/terrain.h"

void TerrainStreamer::Describe(engine::Schema<TerrainStreamer>& schema) {
    schema.Field("terrainCacheSize", &TerrainStreamer::terrainCacheSize)
        .Field("startingCacheTerrains", &TerrainStreamer::startingCacheTerrains)
        .Field("blockSize", &TerrainStreamer::blockSize)
        .Field("framesForTerrainLoadingFramerate", &TerrainStreamer::framesForTerrainLoadingFramerate)
        .Field("minReadFramesRatio", &TerrainStreamer::minReadFramesRatio)
        .Field("maxReadFramesRatio", &TerrainStreamer::maxReadFramesRatio)
        .Field("numSamples", &TerrainStreamer::numSamples)
        .Rule("needs a reader, and a line per step",
              [](const TerrainStreamer& streamer) { return streamer.terrainCacheSize > 0 && streamer.blockSize > 0; });
}

void TerrainStreamer::InitTextureReaders() {
    terrainTextArray.resize(static_cast<std::size_t>(terrainCacheSize));
}

void TerrainStreamer::ReleaseAllReaders() {
    for (TerrainTextureReader& reader : terrainTextArray) Release(reader);
    // Stands for no piece, so the next update with a piece hands out readers afresh, even for the
    // same piece.
    lastTerrainId = -1;
}

void TerrainStreamer::Release(TerrainTextureReader& reader) {
    if (reader.IsEmpty()) return;
    if (const Ref<JX_Terrain> piece = reader.GetTerrain()) piece->SetTextureReader(nullptr);
    reader.SetEmpty();
    ++releaseCount;
}

void TerrainStreamer::ReAllocateTerrainTextureReaders(Ref<JX_Terrain> centerPiece) {
    const auto wanted = centerPiece->GetNearestTerrains();
    // Unwanted readers are freed first, since new pieces can take only empty slots. A piece wanted
    // before and after keeps its reader and its progress.
    for (TerrainTextureReader& reader : terrainTextArray) {
        if (std::find(wanted.begin(), wanted.end(), reader.GetTerrain()) == wanted.end()) Release(reader);
    }
    for (const Ref<JX_Terrain> piece : wanted) piece->SetTextureReader(FindTextureReaderSlot(piece));
    lastTerrainId = centerPiece->id;
}

TerrainTextureReader* TerrainStreamer::FindTextureReaderSlot(Ref<JX_Terrain> piece) {
    if (piece->GetTerrainReader()) return piece->GetTerrainReader();
    const auto free = std::ranges::find_if(terrainTextArray, &TerrainTextureReader::IsEmpty);
    if (free == terrainTextArray.end()) {
        engine::LogError("Error: did not find an empty slot for terrain {}", piece->Name());
        return nullptr;
    }
    free->SetCurrentTerrain(piece);
    return &*free;
}

void TerrainStreamer::ReadTerrainsAround(Ref<JX_Terrain> respawnPiece) {
    ReAllocateTerrainTextureReaders(respawnPiece);
    const auto nearest = respawnPiece->GetNearestTerrains();
    for (int i = 0; i < startingCacheTerrains && i < std::ssize(nearest); ++i) nearest[i]->ForceLoadEntireTerrain();
}

void TerrainStreamer::UpdateDynamicTerrainLoading(Ref<JX_Terrain> zezoPiece, int pieceCount) {
    // Without a piece the readers stay where they are and go on reading.
    if (zezoPiece && zezoPiece->id != lastTerrainId) {
        ReAllocateTerrainTextureReaders(zezoPiece);
        zezoPiece->ForceLoadEntireTerrain();
    }

    bool isAllReaded = true;
    bool couldRead = true;
    // Stops at the first slot that found no time, so earlier slots have priority. IsReaded is
    // tested before the slot reads, so a frame in which the last piece finishes still counts as
    // one that had to read.
    for (int slot = 0; couldRead && slot < std::min(pieceCount, terrainCacheSize); ++slot) {
        isAllReaded = isAllReaded && terrainTextArray[slot].IsReaded();
        couldRead = ContinueReading(terrainTextArray[slot]);
    }
    UpdateFrameRateVars(couldRead, isAllReaded);
}

bool TerrainStreamer::CanContinueReading() const {
    // A minimum of 57 frames per second allows about 17.5 ms since the end of the last update, and
    // the rest of the game's frame uses up part of that.
    return engine::RealTime() - lastFrameTime <= 1 / currentMinFramerate;
}

bool TerrainStreamer::ContinueReading(TerrainTextureReader& reader) const {
    if (reader.IsReaded() || reader.IsEmpty()) return true;
    if (!CanContinueReading()) return false;
    // At least one block is read, and time is checked only between blocks, so a large blockSize
    // can overrun the limit.
    do {
        reader.ReadNextBlock(blockSize);
    } while (!reader.IsReaded() && CanContinueReading());
    return true;
}

float TerrainStreamer::StartingMinFramerate() const {
    return static_cast<float>(engine::GetDisplay().targetFrameRate) - framesForTerrainLoadingFramerate;
}

void TerrainStreamer::InitFrameRateVars() {
    currentMinFramerate = StartingMinFramerate();
    currentSamples = currentSamplesThatHadToRead = currentSamplesThatCouldRead = 0;
    readRatio = 1;
}

void TerrainStreamer::UpdateFrameRateVars(bool couldReadThisFrame, bool isAllReaded) {
    if (isAllReaded) {
        currentMinFramerate = StartingMinFramerate();
    } else {
        ++currentSamplesThatHadToRead;
        currentSamplesThatCouldRead += couldReadThisFrame;
    }
    if (++currentSamples >= numSamples) RetuneBudget();
    lastFrameTime = engine::RealTime();
}

void TerrainStreamer::RetuneBudget() {
    readRatio = -1;
    if (currentSamplesThatHadToRead > 0) {
        // If 48 of 50 frames that had to read could, the ratio is 0.96. Above the default 0.9 the
        // minimum rises by one, which shortens the reading time; below 0.2 it drops by one and
        // allows more.
        readRatio = static_cast<float>(currentSamplesThatCouldRead) / static_cast<float>(currentSamplesThatHadToRead);
        if (readRatio > maxReadFramesRatio) ++currentMinFramerate;
        if (readRatio < minReadFramesRatio) --currentMinFramerate;
    }
    currentSamples = currentSamplesThatHadToRead = currentSamplesThatCouldRead = 0;
}

std::string TerrainStreamer::GetTerrainInfo() const {
    std::string text =
        fmt::format("Current Zezo Terrain {}\nMin Read FrameRate {} Read Ratio {}\n",
                    lastTerrainId < 0 ? "-NONE-" : std::to_string(lastTerrainId), currentMinFramerate,
                    readRatio < 0 ? "-ALL READ-" : fmt::format("{} %", static_cast<int>(readRatio * 100)));
    for (int slot = 0; const TerrainTextureReader& reader : terrainTextArray) {
        text += fmt::format("TextureReader {} <-> ", slot++);
        const Ref<JX_Terrain> piece = reader.GetTerrain();
        text += piece ? fmt::format("Terrain {} {} {}\n", piece->id, engine::NameOf(reader.GetCurrentState()),
                                    reader.GetReadingPercentage())
                      : "Empty\n";
    }
    return text;
}
