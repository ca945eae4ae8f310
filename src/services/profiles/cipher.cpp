/*
 * Turns text into Base64 of its AES cipher text and back, using OpenSSL's EVP functions. Encrypt
 * runs Aes and then ToBase64, and Decrypt takes the reverse path. The helpers report failure as an
 * empty optional, which Decrypt passes on and Encrypt turns into an exception.
 */
#include "services/profiles/cipher.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

namespace cipher {
namespace {

enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int Size(std::string_view text) {
    return static_cast<int>(text.size());
}

std::optional<std::string> Aes(std::string_view input, std::string_view key, Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding fills up to the next whole block of 16 bytes, so 5 bytes become 16, and 16 become
    // 32. The extra room covers that.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // The order matters: OpenSSL reads 32 key bytes without being told the length, so the size is
    // checked first. The final call writes behind the body and, when decrypting, fails on bad
    // padding.
    const bool done = context && key.size() == kKeyBytes &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr,
                                        direction == Direction::Encrypt) &&
                      EVP_CipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input), Size(input)) &&
                      EVP_CipherFinal_ex(context.get(), WritableBytes(output) + body, &tail);
    return done ? std::optional(output.substr(0, body + tail)) : std::nullopt;
}

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes started give 4 characters, so 5 bytes give 8. The one extra is for the
    // terminating zero that EVP_EncodeBlock writes, and the resize cuts it off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), Size(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                                  EVP_ENCODE_CTX_free);
    if (!context) return std::nullopt;
    EVP_DecodeInit(context.get());
    std::string bytes(text.size(), '\0');
    int body = 0;
    int tail = 0;
    // EVP_DecodeUpdate returns 0 at the end of the data and a negative number for an error, so 0
    // counts as success.
    const bool done = EVP_DecodeUpdate(context.get(), WritableBytes(bytes), &body, Bytes(text), Size(text)) >= 0 &&
                      EVP_DecodeFinal(context.get(), WritableBytes(bytes) + body, &tail) >= 0;
    return done ? std::optional(bytes.substr(0, body + tail)) : std::nullopt;
}

}  // namespace

std::string Encrypt(std::string_view text, std::string_view key) {
    const auto bytes = Aes(text, key, Direction::Encrypt);
    if (!bytes) throw std::runtime_error("cannot encrypt with this key");
    return ToBase64(*bytes);
}

std::optional<std::string> Decrypt(std::string_view base64, std::string_view key) {
    const auto bytes = FromBase64(base64);
    return bytes ? Aes(*bytes, key, Direction::Decrypt) : std::nullopt;
}

}  // namespace cipher
