#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The content of a save file: a flat list of named texts, stored as XML, plain or encrypted.
class SaveFile {
public:
    struct Element {
        std::string name;
        std::string text;
    };

    /// Reads a plain file or, given a key, an encrypted one too. What cannot be read gives a file without elements.
    static SaveFile Parse(std::string_view bytes, std::optional<std::string_view> key);

    std::string PlainXML() const;
    std::string EncryptXML(std::string_view key) const;

    std::string root;
    std::vector<Element> elements;
};
