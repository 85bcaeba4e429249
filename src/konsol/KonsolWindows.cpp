#include <conio.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "KonsolPlatform.h"

namespace konsol::platform {

bool indErTerminal() {
  return _isatty(_fileno(stdin)) != 0;
}

bool udErTerminal() {
  return _isatty(_fileno(stdout)) != 0;
}

bool terminalBrugerUtf8() {
  // The console is switched to the game's own code page, so no byte needs converting.
  SetConsoleOutputCP(1252);
  SetConsoleCP(1252);
  return false;
}

void rydSkaerm(std::ostream& ud) {
  ud.flush();
  HANDLE konsol = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO csbi;
  GetConsoleScreenBufferInfo(konsol, &csbi);
  const DWORD antal = csbi.dwSize.X * csbi.dwCursorPosition.Y + csbi.dwCursorPosition.X + 1;
  DWORD skrevet = 0;
  FillConsoleOutputCharacterA(konsol, ' ', antal, COORD{0, 0}, &skrevet);
  SMALL_RECT vindue = csbi.srWindow;
  vindue.Bottom = vindue.Bottom - vindue.Top;
  vindue.Top = 0;
  SetConsoleWindowInfo(konsol, TRUE, &vindue);
  SetConsoleCursorPosition(konsol, COORD{0, 0});
}

void ventPaaTast() {
  _getch();
}

}  // namespace konsol::platform
