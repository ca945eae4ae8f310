#include "services/profiles/save_file.h"

#include <sstream>

#include <pugixml.hpp>

#include "services/profiles/cipher.h"

namespace {

/// A player may well be called " ".
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

pugi::xml_node StartDocument(pugi::xml_document& document, const std::string& root) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    return document.append_child(root.c_str());
}

void AppendElements(pugi::xml_node parent, const std::vector<SaveFile::Element>& elements) {
    for (const auto& [name, text] : elements) {
        pugi::xml_node element = parent.append_child(name.c_str());
        if (!text.empty()) element.text() = text.c_str();
    }
}

std::string Print(const pugi::xml_document& document, unsigned format) {
    std::ostringstream stream;
    document.save(stream, "  ", format, pugi::encoding_utf8);
    return stream.str();
}

/// A save is a root over one level of elements that hold text, and this leaves room for elements wrapped by hand. A
/// tree nested far deeper is damage, whatever it holds, and parts of the XML library recurse through such a tree until
/// the stack runs out.
constexpr int kMaxDepth = 16;

/// Gathers the elements below a node in document order, and gives up on nesting deeper than any save.
class ElementGatherer : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        if (depth() >= kMaxDepth) return false;
        if (node.type() == pugi::node_element) elements.push_back({node.name(), node.first_child().value()});
        return true;
    }

    std::vector<SaveFile::Element> elements;
};

/// The elements that a root's cipher text holds, or the root itself when it has several children and so is plain
/// already. They get a document of their own: taking the root's children away to make room for them would walk whatever
/// the root held, however deep. None when the cipher text does not decrypt to XML.
std::optional<pugi::xml_node> DecryptXML(pugi::xml_node root, std::string_view key, pugi::xml_document& decrypted) {
    if (root.first_child() != root.last_child()) return root;
    const auto xml = cipher::Decrypt(root.child_value(), key);
    if (!xml || !decrypted.load_buffer(xml->data(), xml->size(), kParseOptions, pugi::encoding_utf8)) return {};
    return decrypted;
}

}  // namespace

SaveFile SaveFile::Parse(std::string_view bytes, std::optional<std::string_view> key) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size(), kParseOptions)) return {};
    const pugi::xml_node root = document.document_element();

    pugi::xml_document decrypted;
    std::optional<pugi::xml_node> content = key ? DecryptXML(root, *key, decrypted) : root;
    ElementGatherer gatherer;
    if (!content || !content->traverse(gatherer)) return {};
    return {.root = root.name(), .elements = std::move(gatherer.elements)};
}

std::string SaveFile::PlainXML() const {
    pugi::xml_document document;
    AppendElements(StartDocument(document, root), elements);
    return Print(document, pugi::format_indent);
}

std::string SaveFile::EncryptXML(std::string_view key) const {
    pugi::xml_document content;
    AppendElements(content, elements);
    const std::string secret = cipher::Encrypt(Print(content, pugi::format_raw | pugi::format_no_declaration), key);

    pugi::xml_document document;
    StartDocument(document, root).text() = secret.c_str();
    return Print(document, pugi::format_indent);
}
