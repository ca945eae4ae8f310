#pragma once

#include "bake/terrain/layout.h"

namespace bake {

/// A level's ground with its decoration, all drawn from one file.
class Terrain {
public:
    /// A picture of the whole level that lies at one depth.
    struct Plane {
        std::string name;
        float z;
        Cel picture;
    };

    Terrain(const fs::path& file, const fs::path& shared);

    /// Writes the physics pieces, the art in tiles, and the template that places them.
    void Save(const fs::path& out) const;

    const Layout& Plan() const { return layout; }
    const Palette& Colours() const { return drawing.Colours(); }
    /// Back to front.
    const std::vector<Plane>& Planes() const { return planes; }

private:
    void Decorate(const char* section, std::string name, float z);
    std::string SavePieces(const fs::path& out) const;
    std::string SaveArt(const fs::path& out) const;

    std::string scene;
    Drawing drawing;
    Layout layout;
    std::vector<Plane> planes;
};

void AddTerrainJobs(const Sources& sources, Jobs& jobs);

}  // namespace bake
