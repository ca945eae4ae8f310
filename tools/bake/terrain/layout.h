#pragma once

#include "bake/art/drawing.h"

namespace bake {

inline constexpr ivec2 kPieceSize{480, 360};  // units

/// What a point of a level is made of.
enum class Matter : uint8_t { Air, Ground, Blot, PaintableAir };

/// A camera room, in world coordinates.
struct Room {
    std::string name;
    Box box;
    std::string edge;  ///< "StartScreen", "EndScreen" or empty.
};

/// The plan of a level: its rooms and what is where. Images of it have y down, so the world's (x, y) is their (x, -y).
class Layout {
public:
    static constexpr float kScale = 2;  // pixels per unit

    explicit Layout(const Drawing& drawing);

    /// The viewBox, in world coordinates.
    Box Page() const { return page; }
    const std::vector<Room>& Rooms() const { return rooms; }
    /// The column and row of each piece that a room touches.
    std::vector<ivec2> Pieces() const;
    /// A piece in the four exact colours, at a pixel for two units.
    Image PhysicsTexture(ivec2 piece) const;

    /// All that the art covers, y down: the page, and as much around it as a window may show.
    Box Area() const { return area; }
    /// Whether a camera can see any of a box, y down.
    bool InSight(Box box) const;

    /// How much of each unit square of the area is of one of these kinds.
    Field Coverage(std::initializer_list<Matter> kinds) const;
    /// The height of the floor below a world point, or above it if the point is underground.
    float FloorAt(vec2 point) const;

private:
    void ReadRooms(const Drawing& drawing);
    void ReadMatter(const Drawing& drawing);
    Matter At(vec2 point) const;

    Box page;
    Box area;
    std::vector<Room> rooms;
    Grid<Matter> matter;
};

/// The top-level group of that id, if there is one.
pugi::xml_node Section(const Drawing& drawing, const char* id);

}  // namespace bake
