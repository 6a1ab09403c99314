/*
 * Converts bytes to and from Base64 and runs AES-256-CBC through OpenSSL. Both cipher directions
 * go through RunAes, and input that cannot be processed gives an empty optional instead of an
 * exception. Binary data travels in strings measured by size(), so zero bytes survive.
 */
#include "platform/cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>

namespace platform {
namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kBlockSize = 16;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Writable(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::optional<std::string> RunAes(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
  // OpenSSL takes both as bare pointers and would read past the end of a shorter string.
  if (key.size() != kKeySize || iv.size() != kBlockSize) return std::nullopt;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 32 bytes encrypt to 48.
  std::string output(input.size() + kBlockSize, '\0');
  int body = 0;
  int tail = 0;
  // The final call writes after the first `body` bytes. When decrypting, it is the one that
  // detects bad padding or an incomplete block.
  if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt) ||
      !EVP_CipherUpdate(context.get(), Writable(output), &body, Bytes(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), Writable(output) + body, &tail)) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  // Four characters for every three bytes begun, plus the terminator OpenSSL writes: 4 bytes need
  // 8 + 1. The resize then drops the terminator.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Writable(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  std::string packed;
  std::ranges::copy_if(text, std::back_inserter(packed), [](unsigned char c) { return !std::isspace(c); });

  // OpenSSL takes padding anywhere, and counts it as zero bytes of output.
  const size_t digits = packed.find_last_not_of('=') + 1;
  // With no digits, npos + 1 wraps to 0, so "====" has four of padding and is refused, while empty
  // text decodes to no bytes.
  const size_t padding = packed.size() - digits;
  const auto isDigit = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; };
  if (packed.size() % 4 != 0 || padding > 2 || !std::all_of(packed.begin(), packed.begin() + digits, isDigit)) {
    return std::nullopt;
  }
  std::string bytes(packed.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Writable(bytes), Bytes(packed), static_cast<int>(packed.size())) < 0) return std::nullopt;
  // "QQ==" decodes to 3 bytes, of which the 2 for padding are dropped.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::optional<std::string> EncryptAes256Cbc(std::string_view plain, std::string_view key, std::string_view iv) {
  return RunAes(plain, key, iv, true);
}

std::optional<std::string> DecryptAes256Cbc(std::string_view cipher, std::string_view key, std::string_view iv) {
  return RunAes(cipher, key, iv, false);
}

}  // namespace platform
