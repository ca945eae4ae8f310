#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Refused data. Its text names the file, the line and what is wrong.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A parsed piece of YAML that remembers where it was written.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    int line = 0;
    const std::string* file = nullptr;
    std::string key;  // in the map that holds this node
    std::string text;
    std::vector<DataNode> items;  // of a list or a map, in the order written
    std::size_t size = 1;         // nodes in the tree that this one roots

    /// `file` must outlive the result.
    static DataNode Parse(const std::string& yaml, const std::string& file);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// A map's entry, or null.
    const DataNode* Find(std::string_view entryKey) const;

    // Each of these refuses a node of another kind. Nothing at all counts as an empty text, list or map.
    const std::string& Text() const;
    const std::vector<DataNode>& List() const;
    const std::vector<DataNode>& Map() const;

    [[noreturn]] void Refuse(std::string_view problem) const;
    /// Refuses with: unknown <what> "<name>".
    [[noreturn]] void RefuseUnknown(std::string_view what, std::string_view name) const;
};

}  // namespace engine
