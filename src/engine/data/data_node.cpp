#include "engine/data/data_node.h"

#include <algorithm>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace engine {
namespace {

constexpr int kMaxDepth = 64;  // an alias can make a node contain itself
/// An alias is copied wherever it is used, so a few lines of aliases of aliases can stand for more than memory
/// holds. The largest file that the game ships, a level's ground, has some 3,100 values; this many take some 75 MB.
constexpr std::size_t kMostNodes = 500'000;

/// A file being converted, and how many nodes it has given so far.
struct Reading {
    const std::string& file;
    std::size_t nodes = 0;
};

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

DataNode Convert(const YAML::Node& source, Reading& reading, int line, int depth) {
    DataNode node{.line = line, .file = &reading.file};
    if (depth > kMaxDepth) node.Refuse("nested too deeply");
    if (++reading.nodes > kMostNodes) {
        node.Refuse(fmt::format("holds more than {} values; do its aliases repeat each other?", kMostNodes));
    }

    if (source.IsScalar()) {
        node.kind = DataNode::Kind::Scalar;
        node.text = source.Scalar();
    } else if (source.IsSequence()) {
        node.kind = DataNode::Kind::List;
        for (const YAML::Node& item : source)
            node.items.push_back(Convert(item, reading, item.Mark().line + 1, depth + 1));
    } else if (source.IsMap()) {
        node.kind = DataNode::Kind::Map;
        for (const auto& entry : source) {
            DataNode value = Convert(entry.second, reading, entry.first.Mark().line + 1, depth + 1);
            value.key = entry.first.Scalar();
            if (node.Find(value.key)) value.Refuse(fmt::format("\"{}\" is given twice", value.key));
            node.items.push_back(std::move(value));
        }
        ResolveMergeKey(node);
    }
    for (const DataNode& item : node.items) node.size += item.size;
    return node;
}

}  // namespace

DataNode DataNode::Parse(const std::string& yaml, const std::string& file) {
    Reading reading{file};
    try {
        return Convert(YAML::Load(yaml), reading, 1, 0);
    } catch (const YAML::Exception& fault) {
        DataNode{.line = fault.mark.line + 1, .file = &file}.Refuse(fault.msg);
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& fault) {
        // Such as running out of memory, which a bound cannot rule out.
        throw DataError(fmt::format("{}: {}", file, fault.what()));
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
