#pragma once

#include <optional>
#include <string>
#include <string_view>

// The game speaks Latin-1, one character a byte; terminals and files of our own speak UTF-8.
namespace tegnsaet {

std::string latin1TilUtf8(std::string_view latin1);

// A character outside Latin-1, or a broken sequence, becomes '?'.
std::string utf8TilLatin1(std::string_view utf8);

inline bool erFortsaettelse(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Decodes the character that begins with `foerste`. `fortsaettelse()` gives the next byte when it
// continues the sequence and consumes it only then, so a broken sequence loses no following
// character. Returns the code point, or '?' for a broken or overlong sequence.
template <class Fortsaettelse>
unsigned afkodUtf8(unsigned char foerste, Fortsaettelse fortsaettelse) {
  if (foerste < 0x80) return foerste;
  int efterfoelgende = foerste >= 0xF0 ? 3 : foerste >= 0xE0 ? 2 : foerste >= 0xC0 ? 1 : 0;
  const int forventet = efterfoelgende;
  unsigned kode = foerste & (0x3Fu >> efterfoelgende);
  for (; efterfoelgende > 0; --efterfoelgende) {
    const std::optional<unsigned char> byte = fortsaettelse();
    if (!byte) break;
    kode = (kode << 6) | (*byte & 0x3Fu);
  }
  constexpr unsigned kMindste[] = {0, 0x80, 0x800, 0x10000};
  const bool hel = efterfoelgende == 0 && forventet > 0 && kode >= kMindste[forventet];
  return hel && kode <= 0x10FFFF ? kode : '?';
}

// A code point as the game's byte: '?' when Latin-1 has no such character.
inline char somLatin1(unsigned kode) {
  return kode <= 0xFF ? static_cast<char>(kode) : '?';
}

}  // namespace tegnsaet
