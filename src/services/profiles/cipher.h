#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// AES-256 in ECB mode with PKCS7 padding, written as Base64. The key ships with the game, so this only discourages
/// editing a save by hand: it keeps no secret and proves nothing about the text.
namespace cipher {

constexpr std::size_t kKeyBytes = 32;

/// Throws for a key of the wrong length.
std::string Encrypt(std::string_view text, std::string_view key);
/// None when the text is not Base64 or does not decrypt with this key.
std::optional<std::string> Decrypt(std::string_view base64, std::string_view key);

}  // namespace cipher
