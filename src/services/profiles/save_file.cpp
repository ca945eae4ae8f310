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

/// Replaces the root's cipher text by the elements that it holds. A root with several children is plain already.
bool DecryptXML(pugi::xml_node root, std::string_view key) {
    if (root.first_child() != root.last_child()) return true;
    const auto xml = cipher::Decrypt(root.child_value(), key);
    root.remove_children();
    return xml && root.append_buffer(xml->data(), xml->size(), kParseOptions, pugi::encoding_utf8);
}

}  // namespace

SaveFile SaveFile::Parse(std::string_view bytes, std::optional<std::string_view> key) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size(), kParseOptions)) return {};
    const pugi::xml_node root = document.document_element();
    if (key && !DecryptXML(root, *key)) return {};

    SaveFile file{.root = root.name()};
    for (const pugi::xpath_node& found : root.select_nodes("descendant::*")) {
        file.elements.push_back({found.node().name(), found.node().first_child().value()});
    }
    return file;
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
