#pragma once

#include <string>
#include <vector>

// The game reads Latin-1, one character a byte. An author's editor may save a world in UTF-8
// instead; such a file is turned into Latin-1 as it is read, so every reader sees the same bytes
// whichever of the two the file was saved in.
namespace filkodning {

enum class Kodning {
  // Every byte below 0x80: the same text in either encoding.
  ascii,
  latin1,
  utf8,
};

// A character Latin-1 has no byte for, read as '?'.
struct Erstatning {
  // The line it stands on, counted from 1.
  int linje;
  // Its code point.
  char32_t tegn;
};

struct Afkodet {
  // The text as Latin-1.
  std::string tekst;
  Kodning kodning = Kodning::ascii;
  // The file began with a UTF-8 byte-order mark, which is not part of the text.
  bool byteordensmaerke = false;
  // The first character of each line that Latin-1 has no byte for.
  std::vector<Erstatning> erstatninger;
};

// A file that is valid UTF-8 is decoded, a byte-order mark dropped and each character outside
// Latin-1 read as '?'; any other file is Latin-1 already and stays byte for byte as it is. A
// Danish text in Latin-1 is never valid UTF-8 in practice: its letters are single bytes of 0xC0 and
// above, which in UTF-8 can only begin a sequence.
Afkodet somLatin1(std::string bytes);

}  // namespace filkodning
