#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string EncodeBase64(std::string_view bytes);

// White space is skipped. Empty if the text is not Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

// AES-256 in CBC mode with PKCS#7 padding. Empty if the key is not 32 bytes, the vector is not 16, or the padding does
// not check out.
std::optional<std::string> EncryptAes256Cbc(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> DecryptAes256Cbc(std::string_view cipher, std::string_view key, std::string_view iv);

}  // namespace platform
