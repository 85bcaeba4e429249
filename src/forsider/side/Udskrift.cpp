#include "forsider/Udskrift.h"

#include <iostream>
#include <string>

// The page takes everything the game writes as Latin-1, as the game's own texts are, and lays out
// its own rows, and the page's game is handed a world it always finds: our few words there go out
// in Latin-1, without the terminal's width to ask for.
namespace udskrift {

void ud(std::string_view utf8) {
  std::cout << tegnsaet::utf8TilLatin1(utf8);
}

void fejl(std::string_view utf8) {
  std::cerr << tegnsaet::utf8TilLatin1(utf8);
}

void fejlIRaekker(std::string_view foer, std::string_view midt, std::string_view efter) {
  // One message, so that the page is told it as one piece.
  std::cerr << tegnsaet::utf8TilLatin1(std::string(foer).append(midt).append(efter));
}

bool udTagerUtf8() {
  return false;
}

}  // namespace udskrift
