/*
 * Pins the Base64 codec and the AES-256-CBC pair to fixed vectors, with std::nullopt expected
 * wherever input is malformed.
 */
#include "platform/cipher.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";
constexpr std::string_view kIv = "fedcba9876543210";

TEST(Base64, ReadsEveryPaddingAndRefusesWhatIsNotBase64) {
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  EXPECT_EQ(DecodeBase64(" Zm9v\r\nYg==\n"), "foob");
  // Refused are missing or surplus padding, text after the padding, foreign characters and the '-'
  // of the URL alphabet.
  for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "<html>!!", "Zm9-"}) {
    EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
  }
}

TEST(Aes, SpeaksWithTheOpensslCommandAndRefusesWrongKeys) {
  const std::string cipher = DecodeBase64("n4w/6VcwjoSDHoN83lUdbr4kADL8XKBELPyyCExv8yo=").value();
  EXPECT_EQ(DecryptAes256Cbc(cipher, kKey, kIv), R"({"GameVersion":{}})");
  EXPECT_EQ(EncryptAes256Cbc(R"({"GameVersion":{}})", kKey, kIv), cipher);

  // This key has the right length, so only the padding of the decrypted text can give it away.
  EXPECT_EQ(DecryptAes256Cbc(cipher, std::string(32, 'x'), kIv), std::nullopt);
  EXPECT_EQ(DecryptAes256Cbc(cipher, "short", kIv), std::nullopt);
  EXPECT_EQ(DecryptAes256Cbc(cipher, kKey, ""), std::nullopt);
  // The 18 bytes of JSON are padded to 32; 31 is no whole number of 16-byte blocks.
  EXPECT_EQ(DecryptAes256Cbc(cipher.substr(1), kKey, kIv), std::nullopt);
}

}  // namespace
}  // namespace platform
