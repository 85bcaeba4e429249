#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstring>
#include <string>

#include "KonsolPlatform.h"

namespace konsol::platform {

bool indErTerminal() {
  return isatty(STDIN_FILENO) == 1;
}

bool udErTerminal() {
  return isatty(STDOUT_FILENO) == 1;
}

bool terminalBrugerUtf8() {
  // Only the character type is taken from the environment, and only long enough to ask for the
  // codeset; the game itself runs in the "C" locale.
  const char* foer = std::setlocale(LC_CTYPE, nullptr);
  const std::string gammel = foer != nullptr ? foer : "C";
  std::setlocale(LC_CTYPE, "");
  const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  std::setlocale(LC_CTYPE, gammel.c_str());
  return utf8;
}

void rydSkaerm(std::ostream& ud) {
  ud << "\x1b[2J\x1b[H" << std::flush;
}

void ventPaaTast() {
  termios gammel{};
  if (tcgetattr(STDIN_FILENO, &gammel) != 0) return;
  termios raa = gammel;
  raa.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raa.c_cc[VMIN] = 1;
  raa.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raa);
  char tast = 0;
  [[maybe_unused]] const ssize_t laest = read(STDIN_FILENO, &tast, 1);
  // A key such as an arrow sends several bytes; the rest must not reach the next command.
  tcflush(STDIN_FILENO, TCIFLUSH);
  tcsetattr(STDIN_FILENO, TCSANOW, &gammel);
}

}  // namespace konsol::platform
