/*
 * Looks up data files in memory and then in the folders, parses them on demand and caches what is
 * made from them. Definition goes through a per-folder index of top-level names to find the one
 * file to parse, and asset loaders call back into the store for whatever they depend on. Files,
 * documents, indices and assets are cached separately in State: AddFile drops the document it
 * replaces and all indices, but assets already loaded stay as they are.
 */
#include "engine/data/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/core.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The transparent comparison lets a string_view be looked up without building a string first.
template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

struct ParsedFile {
    std::string shownPath;
    DataNode root;
};

/// For each top-level name of a folder, the files that define it.
using DefinitionIndex = ByName<std::vector<std::string>>;

/// Top-level keys start in the first column, so a file can be indexed without the cost of parsing it.
void IndexDefinitions(const std::string& yaml, const std::string& path, DefinitionIndex& index) {
    std::istringstream lines(yaml);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t colon = line.find(':');
        // An empty line has no colon, so the first test ends the check before line[0] is read. A
        // line "Lamp:" is indexed as Lamp; indented lines, comments and dashes are passed over.
        if (colon == std::string::npos || std::string_view(" \t#-").find(line[0]) != std::string_view::npos) continue;
        index[line.substr(0, colon)].push_back(path);
    }
}

}  // namespace

struct Resources::State {
    std::vector<std::string> folders;
    std::vector<std::string> hidden;
    ByName<std::string> memoryFiles;
    ByName<std::unique_ptr<ParsedFile>> documents;
    // Documents that AddFile has superseded. They are kept because callers may still hold nodes of
    // them, and moving the pointer leaves those nodes at their addresses.
    std::vector<std::unique_ptr<ParsedFile>> replacedDocuments;
    ByName<DefinitionIndex> indices;
    // Keyed by a node's address, which works because parsed documents are not freed before the
    // store is.
    std::map<const DataNode*, std::weak_ptr<void>> inlineAssets;
    std::map<TypeTag, ByName<std::shared_ptr<void>>> assets;
    // The assets whose loaders are running now, by type and name.
    std::set<std::pair<TypeTag, std::string>> loading;

    bool IsHidden(std::string_view path) const {
        return std::ranges::any_of(hidden, [&](const std::string& folder) { return path.starts_with(folder); });
    }

    // Builds the index at the first request for a folder and reuses it until AddFile clears it. A
    // folder without definitions is remembered too, as an empty index.
    const DefinitionIndex& IndexOf(const Resources& resources, std::string_view folder) {
        const auto [index, isNew] = indices.try_emplace(std::string(folder));
        if (isNew) {
            for (const std::string& stem : resources.ListFiles(folder, ".yaml")) {
                const std::string path = fmt::format("{}/{}.yaml", folder, stem);
                IndexDefinitions(resources.ReadFile(path).value_or(""), path, index->second);
            }
        }
        return index->second;
    }
};

Resources::Resources(const Registry& classes, DataFolders folders) : registry(classes), state(new State) {
    state->hidden = std::move(folders.hidden);
    state->folders = std::move(folders.sources);
    // Baked folders come after the sources, and FindFile takes the first match, so a source file
    // wins over a baked one.
    state->folders.insert(state->folders.end(), folders.baked.begin(), folders.baked.end());
}

Resources::~Resources() = default;

// The loader may call back into this method for other assets. The reference to this type's assets
// stays valid meanwhile, since a std::map does not move its elements when others are added. A null
// result is not stored, so the next request for that name runs the loader again.
std::shared_ptr<void> Resources::LoadErased(TypeTag type, std::string_view name, Loader load) {
    auto& assets = state->assets[type];
    if (const auto known = assets.find(name); known != assets.end()) return known->second;

    // If A loads B and B asks for A again, A's mark is already present and the second request
    // throws instead of recursing without end.
    const auto [mark, isFirst] = state->loading.emplace(type, name);
    if (!isFirst) throw DataError(fmt::format("\"{}\" is part of a cycle", name));
    std::shared_ptr<void> asset;
    try {
        asset = load(*this, name);
    } catch (...) {
        // Without this, a later attempt at the same name would be reported as a cycle.
        state->loading.erase(mark);
        throw;
    }
    state->loading.erase(mark);
    if (asset) assets.emplace(name, asset);
    return asset;
}

void Resources::UnloadUnused() {
    // Freeing one asset can drop the last reference to another.
    for (std::size_t freed = 1; freed > 0;) {
        freed = 0;
        for (auto& [type, assets] : state->assets) {
            // A count of one means that only this map holds the asset. If a material is the last
            // holder of a texture, the texture's count falls to one when the material goes, and
            // this pass or the next frees it.
            freed += std::erase_if(assets, [](const auto& entry) { return entry.second.use_count() == 1; });
        }
    }
    // Comes last because the assets freed above may have held the last references to inline ones.
    std::erase_if(state->inlineAssets, [](const auto& entry) { return entry.second.expired(); });
}

std::optional<std::string> Resources::FindFile(std::string_view relativePath) const {
    for (const std::string& folder : state->folders) {
        std::string path = fmt::format("{}/{}", folder, relativePath);
        // With an error code, a path that cannot be examined counts as not found instead of
        // throwing.
        if (std::error_code ignored; !state->IsHidden(path) && fs::is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(std::string_view relativePath) const {
    if (const auto supplied = state->memoryFiles.find(relativePath); supplied != state->memoryFiles.end()) {
        return supplied->second;
    }
    const auto path = FindFile(relativePath);
    // Opened at its end, so that tellg gives the size.
    std::ifstream file(path.value_or(""), std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    // Read in one piece: a stream copy grows its buffer step by step, which a level's pictures pay for many times.
    const std::streamoff size = file.tellg();
    // tellg reports failure as -1, which would become an enormous length in the cast below.
    if (size < 0) return std::nullopt;
    std::string contents(static_cast<std::size_t>(size), '\0');
    file.seekg(0);
    if (!file.read(contents.data(), static_cast<std::streamsize>(contents.size()))) return std::nullopt;
    return contents;
}

// The set sorts the names and merges a file that several roots have. For folder "templates" and
// extension ".yaml", "templates/props/lamp.yaml" gives "props/lamp".
std::vector<std::string> Resources::ListFiles(std::string_view folder, std::string_view extension) const {
    std::set<std::string> stems;
    const auto consider = [&](std::string_view path, std::string_view prefix) {
        if (!path.starts_with(prefix) || !path.ends_with(extension)) return;
        stems.emplace(path.substr(prefix.size(), path.size() - prefix.size() - extension.size()));
    };
    for (const auto& [path, contents] : state->memoryFiles) consider(path, fmt::format("{}/", folder));
    for (const std::string& root : state->folders) {
        const std::string prefix = fmt::format("{}/{}/", root, folder);
        if (state->IsHidden(prefix)) continue;
        // A root that lacks this folder gives an empty walk instead of an exception.
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(prefix, missing))
            consider(entry.path().native(), prefix);
    }
    return {stems.begin(), stems.end()};
}

// Only a parsed file is stored. A missing one is looked for again at the next call.
const DataNode* Resources::Document(std::string_view relativePath) {
    if (const auto known = state->documents.find(relativePath); known != state->documents.end()) {
        return &known->second->root;
    }
    const auto yaml = ReadFile(relativePath);
    if (!yaml) return nullptr;
    auto file = std::make_unique<ParsedFile>();
    file->shownPath = relativePath;
    file->root = DataNode::Parse(*yaml, file->shownPath);
    return &state->documents.emplace(relativePath, std::move(file)).first->second->root;
}

const DataNode* Resources::Definition(std::string_view folder, std::string_view name) {
    const DefinitionIndex& index = state->IndexOf(*this, folder);
    const auto entry = index.find(name);
    if (entry == index.end()) return nullptr;

    const std::vector<std::string>& files = entry->second;
    const DataNode* document = Document(files.front());
    const DataNode* definition = document ? document->Find(name) : nullptr;
    // The index holds one path for each line that defines the name, so a name written twice in the
    // same file is refused as well.
    if (definition && files.size() > 1) definition->Refuse(fmt::format("also defined in {}", files[1]));
    return definition;
}

std::vector<std::string> Resources::DefinitionNames(std::string_view folder) {
    std::vector<std::string> names;
    for (const auto& [name, files] : state->IndexOf(*this, folder)) names.push_back(name);
    return names;
}

void Resources::AddFile(std::string relativePath, std::string contents) {
    if (auto stale = state->documents.extract(relativePath))
        state->replacedDocuments.push_back(std::move(stale.mapped()));
    state->memoryFiles[std::move(relativePath)] = std::move(contents);
    // The new file may define names in a folder that is already indexed, so every index is rebuilt
    // when next needed.
    state->indices.clear();
}

// Creates an empty slot at the first request. UnloadUnused erases slots that are empty or expired,
// so the reference must not be kept across that call.
std::weak_ptr<void>& Resources::InlineAssetSlot(const DataNode& node) {
    return state->inlineAssets[&node];
}

}  // namespace engine
