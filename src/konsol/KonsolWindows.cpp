#include <conio.h>
#include <io.h>
#include <windows.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "KonsolPlatform.h"

namespace konsol::platform {

bool indErTerminal() {
  return _isatty(_fileno(stdin)) != 0;
}

bool udErTerminal() {
  return _isatty(_fileno(stdout)) != 0;
}

bool fejlErTerminal() {
  return _isatty(_fileno(stderr)) != 0;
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

void sletRaekke(std::ostream& ud) {
  // By the console's own calls: a console without escape sequences (older Windows, Wine's window)
  // would show them as text and leave the row's old text standing beside them.
  ud.flush();
  HANDLE konsol = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO csbi;
  if (!GetConsoleScreenBufferInfo(konsol, &csbi)) return;
  const COORD start{0, csbi.dwCursorPosition.Y};
  DWORD skrevet = 0;
  FillConsoleOutputCharacterA(konsol, ' ', static_cast<DWORD>(csbi.dwSize.X), start, &skrevet);
  SetConsoleCursorPosition(konsol, start);
}

std::string ventPaaTast(std::string_view) {
  const int tast = _getch();
  // A function or arrow key comes as a prefix and a code: no character.
  if (tast == 0 || tast == 0xE0) {
    _getch();
    return {};
  }
  return std::string(1, static_cast<char>(tast));
}

int vinduesBredde() {
  // A row of the window's full width must not wrap before more follows, or the row end after it
  // would leave an empty row; with virtual terminal processing the console waits, as terminals do.
  HANDLE konsol = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD tilstand = 0;
  if (GetConsoleMode(konsol, &tilstand)) {
    SetConsoleMode(konsol, tilstand | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
  }
  CONSOLE_SCREEN_BUFFER_INFO csbi;
  if (!GetConsoleScreenBufferInfo(konsol, &csbi)) return 0;
  return csbi.srWindow.Right - csbi.srWindow.Left + 1;
}

int vinduesHoejde() {
  CONSOLE_SCREEN_BUFFER_INFO csbi;
  if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &csbi)) return 0;
  return csbi.srWindow.Bottom - csbi.srWindow.Top + 1;
}

// The console's own line input and key pause leave its modes as they were, and Ctrl-C ends the
// process as it always has.
void installerSignaler() {}

int modtagetSignal() {
  return 0;
}

void genopretTerminal() {}

void afslutMedSignal(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  std::_Exit(3);
}

// Here the game is kept on its ways out; keeping it every turn is for the browser.
bool kanLukkesUdenVarsel() {
  return false;
}

bool vinduetLukkesMedSpillet() {
  // Started from a command prompt, the prompt shares the console; from Explorer the game is alone.
  DWORD processer[2];
  return GetConsoleProcessList(processer, 2) == 1;
}

}  // namespace konsol::platform
