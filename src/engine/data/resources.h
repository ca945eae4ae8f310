#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/data/data_node.h"

namespace engine {

class Registry;

/// Where data is looked for; in each list the first folder that has a file wins.
struct DataFolders {
    std::vector<std::string> sources;  // scenes/, templates/, text/, shaders/ ...
    std::vector<std::string> baked;
    /// Subfolders of those, in full, that are not looked in.
    std::vector<std::string> hidden;
};

/// Finds data files and keeps the assets made from them.
///
/// An asset class T has `static std::shared_ptr<T> Load(Resources&, std::string_view name)`, which gives null for a
/// name that it does not find and throws DataError for bad data.
class Resources {
public:
    Resources(const Registry& classes, DataFolders folders);
    ~Resources();

    /// The asset of that name, shared with all who ask for it; null when there is none.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(
            LoadErased(TagOf<T>(), name, [](Resources& resources, std::string_view assetName) {
                return std::shared_ptr<void>(T::Load(resources, assetName));
            }));
    }

    /// Frees the assets that nothing references.
    void UnloadUnused();

    /// The full path of a file such as "text/textdata.xml", among the sources and then among the baked files.
    std::optional<std::string> FindFile(std::string_view relativePath) const;
    std::optional<std::string> ReadFile(std::string_view relativePath) const;
    /// The files under a folder that end in `extension`, sorted, relative to that folder and without the extension.
    std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension) const;

    /// A parsed YAML file, or null. Nodes live as long as this store.
    const DataNode* Document(std::string_view relativePath);
    /// The top-level entry of that name in any YAML file under a folder such as "templates", or null.
    const DataNode* Definition(std::string_view folder, std::string_view name);
    std::vector<std::string> DefinitionNames(std::string_view folder);

    /// Supplies a file from memory, ahead of those on disk.
    void AddFile(std::string relativePath, std::string contents);

    /// The slot for the asset that is written out at this node, so that all objects made from the node share one.
    std::weak_ptr<void>& InlineAssetSlot(const DataNode& node);

    const Registry& Classes() const { return registry; }

private:
    using Loader = std::shared_ptr<void> (*)(Resources&, std::string_view);
    struct State;

    std::shared_ptr<void> LoadErased(TypeTag type, std::string_view name, Loader load);

    const Registry& registry;
    std::unique_ptr<State> state;
};

/// The current world's store.
Resources& GetResources();

/// An asset by name, or null when there is none: `LoadResource<AudioClip>("Music/Shore")`.
template <class T>
std::shared_ptr<T> LoadResource(std::string_view name) {
    return GetResources().Load<T>(name);
}

}  // namespace engine
