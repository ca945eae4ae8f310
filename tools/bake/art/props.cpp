/*
 * Replaces the use elements of an SVG with copies of what they refer to, from the same file or
 * from others. Expansion walks the drawing, and each copy is expanded in turn with its own file as
 * origin, so that references inside it resolve there. Source files are loaded once, and their
 * gradients, clip paths and other definitions are added to the drawing's root. A separate text
 * scan finds the files involved without parsing them.
 */
#include "bake/art/props.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "bake/driver/files.h"

namespace bake {
namespace {

constexpr int kDeepestNesting = 16;

fs::path Locate(const std::string& name, const fs::path& from, const fs::path& shared) {
    // Shared files come first: a world's backdrop may well bear the same name as its props.
    return (fs::exists(shared / name) ? shared / name : from.parent_path() / name).lexically_normal();
}

void CollectPropFiles(const fs::path& file, const fs::path& shared, std::vector<fs::path>& found) {
    // A file that does not exist counts as empty and adds nothing further, though it stays in the
    // list itself.
    const std::string text = fs::is_regular_file(file) ? ReadFile(file) : "";
    for (size_t mark = text.find(".svg#"); mark != std::string::npos; mark = text.find(".svg#", mark + 1)) {
        // The name starts after the nearest quote before the mark: "props/tree.svg#oak" gives
        // props/tree, to which the extension is added again.
        const size_t start = text.find_last_of("\"'", mark) + 1;
        const fs::path source = Locate(text.substr(start, mark - start) + ".svg", file, shared);
        // Entered before its own props are followed, so files that refer to each other do not
        // recurse for ever.
        if (std::ranges::find(found, source) != found.end()) continue;
        found.push_back(source);
        CollectPropFiles(source, shared, found);
    }
}

class Expander {
public:
    Expander(pugi::xml_document& drawing, fs::path file, fs::path shared, bool upright)
        : root(drawing.document_element()), file(std::move(file)), shared(std::move(shared)), upright(upright) {
        // A copy taken before anything is expanded, so references within the drawing find their
        // targets in the original state. The member is named explicitly because the parameter has
        // been moved from.
        sources[this->file].reset(drawing);
    }

    void Run() { ExpandWithin(root, file, 0); }

private:
    void ExpandWithin(pugi::xml_node parent, const fs::path& origin, int depth) {
        if (depth > kDeepestNesting) throw std::runtime_error("a prop uses itself");
        // The list is taken before the tree changes, so copies put in by Expand are not met here;
        // they are expanded by its own recursive call, with the right origin.
        for (const pugi::xml_node element : ElementsOf(parent)) {
            // A clip path cannot hold a group.
            const bool clips = element.parent().name() == std::string_view("clipPath");
            if (element.name() == std::string_view("use")) Expand(element, origin, depth, clips);
        }
    }

    void Expand(pugi::xml_node use, const fs::path& origin, int depth, bool inPlace) {
        // A plain href wins; xlink:href is the fallback.
        const std::string href = use.attribute("href").as_string(use.attribute("xlink:href").value());
        const size_t mark = href.find('#');
        if (mark == std::string::npos) throw std::runtime_error("'" + href + "' names no prop");
        const fs::path source = mark == 0 ? origin : Locate(href.substr(0, mark), origin, shared);
        const pugi::xml_node target = Source(source).find_node(
            [id = href.substr(mark + 1)](pugi::xml_node node) { return node.attribute("id").value() == id; });
        if (!target) throw std::runtime_error("unknown prop '" + href + "'");

        if (inPlace) {
            use.parent().insert_copy_before(target, use).remove_attribute("id");
            use.parent().remove_child(use);
            return;
        }
        // Only a use written in the drawing itself turns a prop from another file over. Props
        // nested inside it lie in a group that is turned already, and a second turn would undo the
        // first.
        SetAttribute(use, "transform", Placement(use, upright && origin == file && source != file));
        use.set_name("g");
        use.remove_attribute("xlink:href");
        pugi::xml_node copy = use.append_copy(target);
        if (copy.name() == std::string_view("symbol")) copy.set_name("g");
        for (pugi::xml_node element : ElementsOf(copy)) {
            // The group keeps the id of the use, while ids inside the copy go, as two uses of one
            // prop would repeat them. Definitions keep theirs because they are referred to by id.
            if (!IsDefinition(element)) element.remove_attribute("id");
        }
        ExpandWithin(copy, source, depth + 1);
    }

    static std::string Placement(pugi::xml_node use, bool turnOver) {
        const float size = use.attribute("data-size").as_float(1);
        // The rightmost step acts first: scale, turn, move, then the use's own transform. A size
        // of 2 turned over becomes scale(2 -2); a negative size mirrors x alone.
        return fmt::format("{} translate({} {}) rotate({}) scale({} {})", use.attribute("transform").value(),
                           use.attribute("x").as_float(), use.attribute("y").as_float(),
                           use.attribute("data-turn").as_float(), size, std::abs(size) * (turnOver ? -1.0f : 1.0f));
    }

    const pugi::xml_document& Source(const fs::path& source) {
        // Map entries stay in place when others are added, so the returned reference survives
        // deeper loads. The drawing was entered by the constructor, so its own definitions are not
        // added a second time.
        const auto [entry, isNew] = sources.try_emplace(source);
        if (isNew) {
            entry->second = LoadSvg(source);
            for (const pugi::xml_node element : ElementsOf(entry->second.document_element())) {
                if (IsDefinition(element)) root.append_copy(element);
            }
        }
        return entry->second;
    }

    pugi::xml_node root;
    fs::path file;
    fs::path shared;
    bool upright;
    std::map<fs::path, pugi::xml_document> sources;
};

void CollectElements(pugi::xml_node node, std::vector<pugi::xml_node>& elements) {
    if (node.type() != pugi::node_element) return;
    elements.push_back(node);
    for (const pugi::xml_node child : node) CollectElements(child, elements);
}

}  // namespace

pugi::xml_document LoadSvg(const fs::path& file) {
    const std::string text = ReadFile(file);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
        const auto line = 1 + std::ranges::count(text.substr(0, size_t(result.offset)), '\n');
        throw std::runtime_error(
            fmt::format("line {} of {}: {}", line, file.filename().string(), result.description()));
    }
    return document;
}

std::vector<fs::path> PropFiles(const fs::path& file, const fs::path& shared) {
    std::vector<fs::path> found;
    CollectPropFiles(file, shared, found);
    return found;
}

void ExpandProps(pugi::xml_document& drawing, const fs::path& file, const fs::path& shared, bool upright) {
    Expander(drawing, file, shared, upright).Run();
}

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    // Removed first, since appending alone would leave two attributes of the same name.
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

std::vector<pugi::xml_node> ElementsOf(pugi::xml_node root) {
    std::vector<pugi::xml_node> elements;
    CollectElements(root, elements);
    return elements;
}

bool IsDefinition(pugi::xml_node element) {
    static const std::set<std::string_view> kNames{"linearGradient", "radialGradient", "clipPath", "mask",
                                                   "pattern",        "filter",         "marker",   "style"};
    return kNames.contains(element.name());
}

}  // namespace bake
