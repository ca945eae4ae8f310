#pragma once

#include <pugixml.hpp>

#include "bake/driver/job.h"

namespace bake {

/// Parses an SVG file; a fault is reported with its line.
pugi::xml_document LoadSvg(const fs::path& file);

/// The files that a drawing takes props from, directly or through others.
std::vector<fs::path> PropFiles(const fs::path& file, const fs::path& shared);

/// Replaces every `<use>` with a group that holds a copy of its target, so that the copy's layers can be told apart.
/// `upright` turns props from other files over, for a drawing whose y points up.
void ExpandProps(pugi::xml_document& drawing, const fs::path& file, const fs::path& shared, bool upright);

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value);

/// The elements of a subtree, parents first.
std::vector<pugi::xml_node> ElementsOf(pugi::xml_node root);

/// Whether the element is never drawn itself, but referred to: a gradient, a clip path, a style sheet.
bool IsDefinition(pugi::xml_node element);

}  // namespace bake
