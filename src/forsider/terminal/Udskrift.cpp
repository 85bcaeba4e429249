/*
 * Writes the program's own UTF-8 messages to standard output and standard error. Each is turned
 * into Latin-1 when the console shows that stream in Latin-1. Error messages are broken into rows
 * of the window's width when standard error is a terminal.
 */
#include "forsider/Udskrift.h"

#include <iostream>

#include "Konsol.h"
#include "KonsolPlatform.h"
#include "Ombrydning.h"

namespace udskrift {

namespace {

bool latin1Terminal(bool terminal) {
  return konsol::visning(terminal) == konsol::Visning::latin1;
}

void skriv(std::ostream& stroem, bool terminal, std::string_view utf8) {
  if (latin1Terminal(terminal)) {
    stroem << tegnsaet::utf8TilLatin1(utf8);
  } else {
    stroem << utf8;
  }
}

}  // namespace

void ud(std::string_view utf8) {
  skriv(std::cout, konsol::platform::udErTerminal(), utf8);
}

void fejl(std::string_view utf8) {
  skriv(std::cerr, konsol::platform::fejlErTerminal(), utf8);
}

void fejlIRaekker(std::string_view utf8, const std::vector<std::string>& hele) {
  // Errors going to a file or a pipe are written unbroken.
  if (!konsol::platform::fejlErTerminal()) {
    fejl(utf8);
    return;
  }
  constexpr int kKonsolBredde = 80;
  const int bredde = konsol::platform::vinduesBredde();
  // A width of zero or less, such as one that could not be read, falls back to 80 columns.
  fejl(ombrudt(utf8, bredde > 0 ? bredde : kKonsolBredde, hele));
}

void fejlIRaekker(std::string_view foer, std::string_view midt, std::string_view efter) {
  fejlIRaekker(std::string(foer).append(midt).append(efter), {});
}

bool udTagerUtf8() {
  return !latin1Terminal(konsol::platform::udErTerminal());
}

}  // namespace udskrift
