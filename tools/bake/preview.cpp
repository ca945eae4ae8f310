/*
 * Draws a source onto a single sheet and saves that as a PNG. Artwork becomes a contact sheet,
 * whose clips are first arranged into rows and then drawn with labels. A terrain is drawn plane by
 * plane for the chosen view, with optional guides on top. World coordinates point up and picture
 * coordinates down, so the terrain code negates y on the way.
 */
#include "bake/preview.h"

#include <fmt/format.h>

#include "bake/art/picture.h"
#include "bake/terrain/terrain.h"

namespace bake {
namespace {

constexpr float kScreenScale = 2;    // pixels per unit
constexpr float kSheetWidth = 1900;  // pixels
constexpr float kLabelHeight = 16;   // pixels
constexpr float kGap = 8;            // pixels
constexpr int kGridStep = 60;        // units
constexpr size_t kMostFramesShown = 16;

// The text is turned into a path, so that it can be stroked in white first and then filled in
// black, which keeps it readable on any backdrop. The first stroke has to preserve the path for
// the fill.
void Label(cairo_t* context, vec2 position, const std::string& text) {
    cairo_set_font_size(context, 11);
    cairo_move_to(context, position.x + 3, position.y - 4);
    cairo_text_path(context, text.c_str());
    cairo_set_source_rgba(context, 1, 1, 1, 0.8);
    cairo_set_line_width(context, 3);
    cairo_stroke_preserve(context);
    cairo_set_source_rgb(context, 0, 0, 0);
    cairo_fill(context);
}

// Cairo centres a line on its path, so the half-pixel shift makes a line at whole coordinates fill
// one row of pixels instead of blurring over two.
void Outline(cairo_t* context, const Box& box, vec4 colour) {
    cairo_rectangle(context, box.corner.x + 0.5, box.corner.y + 0.5, box.size.x, box.size.y);
    cairo_set_source_rgba(context, colour.r, colour.g, colour.b, colour.a);
    cairo_set_line_width(context, 1);
    cairo_stroke(context);
}

/// One frame of a contact sheet.
struct Exhibit {
    const Cel* frame;
    Box box;
    vec2 origin;
    std::string label;
};

// Gives one box for all frames of the clip, so that they line up on the sheet. Starting from zero
// keeps the origin inside the box, even if no frame reaches it.
Box BoundsOf(const Clip& clip) {
    ivec2 first(0), last(0);
    for (const Cel& frame : clip.frames) {
        first = glm::min(first, frame.corner);
        last = glm::max(last, frame.corner + frame.image.size);
    }
    return {first, last - first};
}

// Places frames from left to right and starts a new row when one would pass the sheet's width. The
// exhibits point into the clips, which must outlive them unchanged.
std::vector<Exhibit> Arrange(const std::vector<Clip>& clips, float zoom) {
    std::vector<Exhibit> exhibits;
    vec2 pen(kGap, kLabelHeight);
    float bottom = 0;
    for (const Clip& clip : clips) {
        const Box bounds = BoundsOf(clip);
        const vec2 size = glm::ceil(bounds.size * zoom);
        // Rounds up, so that at most 16 frames are shown: 16 frames give a step of 1, 17 a step of
        // 2 and thus 9 shown. For an empty clip the subtraction wraps round, but the loop below
        // doesn't run.
        const size_t step = (clip.frames.size() - 1) / kMostFramesShown + 1;
        for (size_t i = 0; i < clip.frames.size(); i += step) {
            // A frame wider than the sheet stays where it is if it is first in its row, as a new
            // row would not help.
            if (pen.x > kGap && pen.x + size.x > kSheetWidth) pen = {kGap, bottom + kLabelHeight};
            // The origin is where the frame's own zero point lands, so that the clip's bounds
            // begin exactly at the pen.
            exhibits.push_back({&clip.frames[i], {pen, size}, pen - bounds.corner * zoom, i == 0 ? clip.name : ""});
            pen.x += size.x;
            bottom = std::max(bottom, pen.y + size.y);
        }
        pen.x += 3 * kGap;
    }
    return exhibits;
}

void PreviewArtwork(const fs::path& file, const fs::path& shared, const PreviewSettings& settings,
                    const fs::path& png) {
    Artwork artwork = DrawArtwork(file, shared);
    if (!settings.clips.empty()) {
        // Must come before arranging, since erasing moves the clips that the exhibits point to.
        std::erase_if(artwork.clips, [&](const Clip& clip) { return !std::ranges::count(settings.clips, clip.name); });
    }
    // Dividing by the artwork's scale undoes its resolution: at a scale of 4 and a zoom of 1, its
    // pixels are halved.
    const float zoom = settings.zoom * kScreenScale / artwork.scale;
    const std::vector<Exhibit> exhibits = Arrange(artwork.clips, zoom);
    vec2 size(0);
    for (const Exhibit& exhibit : exhibits) size = glm::max(size, exhibit.box.corner + exhibit.box.size);

    Cel sheet{Image(size + kGap, Pack(vec4(Drawing(DrawingOf(file), shared).Colours()[settings.backdrop], 1)))};
    Canvas canvas(sheet);
    for (const Exhibit& exhibit : exhibits) {
        canvas.Draw(*exhibit.frame, Translation(exhibit.origin) * Scaling(vec2(zoom)));
        Label(canvas.Context(), exhibit.box.corner, exhibit.label);
    }
    canvas.SavePng(png);
}

void DrawGuides(Canvas& canvas, const Layout& layout, const Box& view, float zoom) {
    const auto onScreen = [&](vec2 point) { return vec2(point.x, -point.y) * zoom; };
    const Cel air{
        layout.Coverage({Matter::PaintableAir}).Map([](float share) { return Pack(vec4(0, 1, 1, 1) * share); }),
        layout.Area().corner};
    canvas.Draw(air, Scaling(vec2(zoom)), 0.4f);

    const ivec2 first = glm::floor(view.corner / float(kGridStep));
    // Two extra cells cover the partly visible ones at both ends. A view from 50 to 180 gives 130
    // / 60 + 2 = 4 cells, reaching from 0 to 240.
    ForEachCell(ivec2(view.size) / kGridStep + 2, [&](int x, int y) {
        const ivec2 point = (first + ivec2(x, y)) * kGridStep;
        Outline(canvas.Context(), {onScreen(point), onScreen(vec2(kGridStep))}, {0.5f, 0.5f, 0.5f, 0.15f});
        if (point % (2 * kGridStep) == ivec2(0))
            Label(canvas.Context(), onScreen(point), fmt::format("{},{}", point.x, point.y));
    });
    for (const Room& room : layout.Rooms()) {
        Outline(canvas.Context(), {onScreen(room.box.corner), onScreen(room.box.size)}, {0.9f, 0.1f, 0.1f, 0.8f});
    }
}

void PreviewTerrain(const fs::path& file, const fs::path& shared, const PreviewSettings& settings,
                    const fs::path& png) {
    const Terrain terrain(file, shared);
    const std::vector<float>& asked = settings.view;
    const Box view = asked.empty() ? terrain.Plan().Page() : Box{{asked[0], asked[1]}, {asked[2], asked[3]}};
    // Wide views shrink to fit the sheet: 640 units are drawn at 2 pixels each, 3800 units at 0.5,
    // before the user's zoom applies.
    const float zoom = settings.zoom * std::min(kScreenScale, kSheetWidth / view.size.x);
    // The view's top edge is its highest y, which becomes the smallest once negated.
    const vec2 topLeft(view.corner.x, -view.corner.y - view.size.y);

    Cel sheet{Image(view.size * zoom, Pack(vec4(terrain.Colours()[settings.backdrop], 1))), topLeft * zoom};
    Canvas canvas(sheet);
    for (const Terrain::Plane& plane : terrain.Planes())
        canvas.Draw(plane.picture, Scaling(vec2(zoom / Layout::kScale)));
    if (settings.grid) DrawGuides(canvas, terrain.Plan(), view, zoom);
    canvas.SavePng(png);
}

}  // namespace

void Preview(const fs::path& file, const fs::path& shared, const PreviewSettings& settings, const fs::path& png) {
    // The path is made absolute first, because a bare file name has no parent folder to look at.
    if (fs::absolute(file).parent_path().filename() == "terrain") return PreviewTerrain(file, shared, settings, png);
    PreviewArtwork(file, shared, settings, png);
}

}  // namespace bake
