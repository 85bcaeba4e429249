#include "forsider/Udskrift.h"

#include <iostream>

// The page's terminal takes UTF-8 and lays out its own rows, and the page's game is handed a
// world it always finds: our few words there go out as they are, without the terminal's encoding
// or its width to ask for.
namespace udskrift {

void ud(std::string_view utf8) {
  std::cout << utf8;
}

void fejl(std::string_view utf8) {
  std::cerr << utf8;
}

void fejlIRaekker(std::string_view foer, std::string_view midt, std::string_view efter) {
  std::cerr << foer << midt << efter;
}

bool udTagerUtf8() {
  return true;
}

}  // namespace udskrift
