#include "engine/data/data_node.h"

#include <algorithm>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace engine {
namespace {

constexpr int kMaxDepth = 64;  // an alias can make a node contain itself

/// YAML's `<<: *other` gives a map the entries of another that it does not have itself.
void ResolveMergeKey(DataNode& map) {
    const auto merge = std::ranges::find(map.items, "<<", &DataNode::key);
    if (merge == map.items.end()) return;
    const std::vector<DataNode> defaults = merge->Map();
    map.items.erase(merge);
    for (const DataNode& entry : defaults) {
        if (!map.Find(entry.key)) map.items.push_back(entry);
    }
}

DataNode Convert(const YAML::Node& source, const std::string& file, int line, int depth) {
    DataNode node{.line = line, .file = &file};
    if (depth > kMaxDepth) node.Refuse("nested too deeply");

    if (source.IsScalar()) {
        node.kind = DataNode::Kind::Scalar;
        node.text = source.Scalar();
    } else if (source.IsSequence()) {
        node.kind = DataNode::Kind::List;
        for (const YAML::Node& item : source)
            node.items.push_back(Convert(item, file, item.Mark().line + 1, depth + 1));
    } else if (source.IsMap()) {
        node.kind = DataNode::Kind::Map;
        for (const auto& entry : source) {
            DataNode value = Convert(entry.second, file, entry.first.Mark().line + 1, depth + 1);
            value.key = entry.first.Scalar();
            if (node.Find(value.key)) value.Refuse(fmt::format("\"{}\" is given twice", value.key));
            node.items.push_back(std::move(value));
        }
        ResolveMergeKey(node);
    }
    return node;
}

}  // namespace

DataNode DataNode::Parse(const std::string& yaml, const std::string& file) {
    try {
        return Convert(YAML::Load(yaml), file, 1, 0);
    } catch (const YAML::Exception& fault) {
        DataNode{.line = fault.mark.line + 1, .file = &file}.Refuse(fault.msg);
    }
}

const DataNode* DataNode::Find(std::string_view entryKey) const {
    const auto entry = std::ranges::find(items, entryKey, &DataNode::key);
    return entry == items.end() ? nullptr : &*entry;
}

const std::string& DataNode::Text() const {
    if (!IsScalar() && !IsNull()) Refuse("expected a single value");
    return text;
}

const std::vector<DataNode>& DataNode::List() const {
    if (!IsList() && !IsNull()) Refuse("expected a list");
    return items;
}

const std::vector<DataNode>& DataNode::Map() const {
    if (!IsMap() && !IsNull()) Refuse("expected a map");
    return items;
}

void DataNode::Refuse(std::string_view problem) const {
    throw DataError(fmt::format("{}:{}: {}{}{}", file ? *file : "", line, key, key.empty() ? "" : ": ", problem));
}

void DataNode::RefuseUnknown(std::string_view what, std::string_view name) const {
    DataNode{.line = line, .file = file}.Refuse(fmt::format("unknown {} \"{}\"", what, name));
}

}  // namespace engine
