// Plays the game in a console window of its own, as a double-click opens one, and reads the
// console's buffer back after each way the game takes text away: the screen cleared for the first
// room, the request to page erased after a key, and a key pause. No text from before may be left.
//
//   konsolbuffer <ruvovud.exe> <world folder holding dat/>
//
// Exit status 0 when the buffer held only what the game shows now, 1 with the buffer's rows
// otherwise.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

HANDLE ud = INVALID_HANDLE_VALUE;
HANDLE ind = INVALID_HANDLE_VALUE;

// The buffer's rows, blanks at their ends removed, and the cursor's row.
struct Skaerm {
  std::vector<std::string> raekker;
  int markoer = 0;

  bool viser(const std::string& tekst) const {
    for (const std::string& r : raekker) {
      if (r.find(tekst) != std::string::npos) return true;
    }
    return false;
  }
};

Skaerm laesSkaerm() {
  Skaerm s;
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(ud, &info)) return s;
  s.markoer = info.dwCursorPosition.Y;
  for (SHORT y = 0; y < info.dwSize.Y; ++y) {
    std::string raekke(static_cast<std::size_t>(info.dwSize.X), ' ');
    DWORD laest = 0;
    ReadConsoleOutputCharacterA(ud, raekke.data(), static_cast<DWORD>(raekke.size()), COORD{0, y},
                                &laest);
    raekke.erase(raekke.find_last_not_of(' ') + 1);
    s.raekker.push_back(raekke);
  }
  return s;
}

[[noreturn]] void fejl(const std::string& hvad, const Skaerm& s) {
  std::fprintf(stderr, "FAIL: %s\n--- the console's buffer:\n", hvad.c_str());
  for (std::size_t y = 0; y < s.raekker.size(); ++y) {
    if (!s.raekker[y].empty()) std::fprintf(stderr, "%3zu|%s\n", y, s.raekker[y].c_str());
  }
  std::exit(1);
}

// Whether the buffer shows `tekst` within 30 seconds.
bool viserInden(const std::string& tekst) {
  for (int i = 0; i < 300; ++i) {
    if (laesSkaerm().viser(tekst)) return true;
    Sleep(100);
  }
  return false;
}

// Waits until the buffer shows `tekst`; 30 seconds at most.
Skaerm ventPaa(const std::string& tekst) {
  if (!viserInden(tekst)) fejl("waited in vain for \"" + tekst + "\"", laesSkaerm());
  return laesSkaerm();
}

// Types `tekst` as key presses; '\n' is Enter. A blank answers a key pause without being kept
// as the start of the next line.
void tast(const std::string& tekst) {
  for (const char tegn : tekst) {
    INPUT_RECORD tryk[2] = {};
    for (int i = 0; i < 2; ++i) {
      KEY_EVENT_RECORD& t = tryk[i].Event.KeyEvent;
      tryk[i].EventType = KEY_EVENT;
      t.bKeyDown = i == 0;
      t.wRepeatCount = 1;
      t.wVirtualKeyCode = tegn == '\n' ? VK_RETURN : 0;
      t.uChar.AsciiChar = tegn == '\n' ? '\r' : tegn;
    }
    DWORD skrevet = 0;
    WriteConsoleInputA(ind, tryk, 2, &skrevet);
  }
}

// No row below the cursor's holds anything: what the game wrote before is gone.
void tomtUnderMarkoeren(const Skaerm& s, const std::string& efter) {
  for (std::size_t y = static_cast<std::size_t>(s.markoer) + 1; y < s.raekker.size(); ++y) {
    if (!s.raekker[y].empty()) fejl("text below the cursor " + efter, s);
  }
}

// Starts the game in a console window of its own and makes that console this program's, to read
// and to type into.
PROCESS_INFORMATION startSpil(const char* exe, const char* verden) {
  STARTUPINFOA start = {};
  start.cb = sizeof start;
  PROCESS_INFORMATION spil = {};
  std::string kommando = std::string("\"") + exe + "\"";
  if (!CreateProcessA(nullptr, kommando.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE,
                      nullptr, verden, &start, &spil)) {
    std::fprintf(stderr, "the game could not start: error %lu\n", GetLastError());
    std::exit(1);
  }
  FreeConsole();
  for (int i = 0; i < 100 && !AttachConsole(spil.dwProcessId); ++i) Sleep(100);
  ud = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                   nullptr, OPEN_EXISTING, 0, nullptr);
  ind = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
  if (ud == INVALID_HANDLE_VALUE || ind == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "no console of the game's to read: error %lu\n", GetLastError());
  }
  return spil;
}

bool tom(const Skaerm& s) {
  for (const std::string& r : s.raekker) {
    if (!r.empty()) return false;
  }
  return true;
}

// Now and then a console window opened under a busy Wine server never shows the game at all: it
// cannot be attached to, or its buffer stays empty. That is Wine's start, not the game's text, so
// such a start is tried again, five times at most; a buffer with anything in it is judged as it
// stands.
PROCESS_INFORMATION startSpilTilNavnet(const char* exe, const char* verden) {
  for (int forsoeg = 1;; ++forsoeg) {
    PROCESS_INFORMATION spil = startSpil(exe, verden);
    const bool tilknyttet = ud != INVALID_HANDLE_VALUE && ind != INVALID_HANDLE_VALUE;
    if (tilknyttet && viserInden("hvad skal navnet vaere:")) return spil;
    const Skaerm s = laesSkaerm();
    if (forsoeg == 5 || !tom(s)) fejl("waited in vain for \"hvad skal navnet vaere:\"", s);
    std::fprintf(stderr, "the console window showed nothing; starting the game again\n");
    TerminateProcess(spil.hProcess, 1);
    CloseHandle(ud);
    CloseHandle(ind);
    CloseHandle(spil.hProcess);
    CloseHandle(spil.hThread);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: konsolbuffer <ruvovud.exe> <world folder>\n");
    return 2;
  }
  SetEnvironmentVariableA("RUVOVUD_SEED", "1");
  std::string gemmer(MAX_PATH, '\0');
  gemmer.resize(GetTempPathA(MAX_PATH, gemmer.data()));
  SetEnvironmentVariableA("RUVOVUD_GEMMER", (gemmer + "ruvovud-konsolbuffer").c_str());
  const PROCESS_INFORMATION spil = startSpilTilNavnet(argv[1], argv[2]);
  tast("Karl\n");
  ventPaa("Tryk p");
  tast(" ");
  // The screen is cleared for the first room: the loading lines and the story are gone.
  Skaerm s = ventPaa("Udgange");
  for (const char* foer : {"Hent:", "verden er klar!", "Velkomme", "Tryk p"}) {
    if (s.viser(foer)) fejl(std::string("\"") + foer + "\" left after the screen was cleared", s);
  }
  tomtUnderMarkoeren(s, "after the screen was cleared");

  // The long help pages; after the key the request is erased, and the row holds only what
  // follows it.
  tast("h\n");
  ventPaa("-- mere");
  tast(" ");
  s = ventPaa("10/10>");
  for (const char* foer : {"tryk p", "[K"}) {
    if (s.viser(foer)) fejl(std::string("\"") + foer + "\" left after the request to page", s);
  }
  if (s.raekker[static_cast<std::size_t>(s.markoer)].rfind("10/10>", 0) != 0) {
    fejl("the prompt does not begin the row the request to page stood on", s);
  }
  tomtUnderMarkoeren(s, "after the request to page");

  // A game in which no time passed ends with two key pauses; after the first, its request stands
  // alone on its row and the date follows below.
  tast("slut\n");
  ventPaa("Tryk p");
  tast(" ");
  s = ventPaa("Dato:");
  for (const std::string& raekke : s.raekker) {
    if (raekke.rfind("Tryk p", 0) == 0 && raekke.size() > raekke.find(". . .") + 5) {
      fejl("text beside the key pause's request", s);
    }
  }
  // A key at every pause that is left, the closing window's own among them, until the game ends.
  int gange = 0;
  do {
    tast(" ");
  } while (WaitForSingleObject(spil.hProcess, 500) == WAIT_TIMEOUT && ++gange < 60);
  if (gange == 60) fejl("the game did not end", laesSkaerm());
  DWORD status = 1;
  GetExitCodeProcess(spil.hProcess, &status);
  if (status != 0) fejl("exit status " + std::to_string(status), laesSkaerm());
  return 0;
}
