/*
 * Converts between the game's one-byte Latin-1 text and UTF-8, encoding each high byte as two
 * UTF-8 bytes and decoding one character at a time through afkodUtf8 and somLatin1.
 */
#include "Tegnsaet.h"

namespace tegnsaet {

std::string latin1TilUtf8(std::string_view latin1) {
  std::string utf8;
  utf8.reserve(latin1.size());
  for (const char tegn : latin1) {
    const auto byte = static_cast<unsigned char>(tegn);
    if (byte < 0x80) {
      utf8 += tegn;
    } else {
      // Two bytes carry the top two and the low six bits: 0xE9 becomes 0xC3 0xA9.
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

std::string utf8TilLatin1(std::string_view utf8) {
  std::string latin1;
  std::size_t i = 0;
  const auto fortsaettelse = [&]() -> std::optional<unsigned char> {
    if (i >= utf8.size() || !erFortsaettelse(static_cast<unsigned char>(utf8[i]))) {
      return std::nullopt;
    }
    return static_cast<unsigned char>(utf8[i++]);
  };
  while (i < utf8.size()) {
    const auto foerste = static_cast<unsigned char>(utf8[i++]);
    latin1 += somLatin1(afkodUtf8(foerste, fortsaettelse));
  }
  return latin1;
}

}  // namespace tegnsaet
