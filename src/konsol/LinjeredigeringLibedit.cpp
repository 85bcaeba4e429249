#include <histedit.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "Historik.h"
#include "KonsolPlatform.h"
#include "KonsolPosix.h"
#include "Linjeredigering.h"
#include "Tegnsaet.h"

namespace konsol::redigering {

namespace {

// While the editor works the character type of the player's environment applies, so typed
// letters are shown as letters; the game itself runs in the "C" locale.
class MiljoetsTegntype {
 public:
  MiljoetsTegntype() {
    const char* nu = std::setlocale(LC_CTYPE, nullptr);
    gammel_ = nu != nullptr ? nu : "C";
    std::setlocale(LC_CTYPE, "");
  }
  ~MiljoetsTegntype() { std::setlocale(LC_CTYPE, gammel_.c_str()); }
  MiljoetsTegntype(const MiljoetsTegntype&) = delete;
  MiljoetsTegntype& operator=(const MiljoetsTegntype&) = delete;

 private:
  std::string gammel_;
};

std::wstring bred(const std::string& latin1) {
  std::wstring tekst;
  for (const char tegn : latin1) tekst += static_cast<wchar_t>(static_cast<unsigned char>(tegn));
  return tekst;
}

enum class Byte { laest, slut, afbrudt };

// The game went on after a stop (Ctrl-Z and "fg"): the cursor stands on a fresh row below what
// the shell wrote, and the prompt and the line are drawn there.
void tegnLinjenIgenEfterStop(EditLine* el) {
  el_resize(el);
  std::fputc('\r', stdout);
  el_set(el, EL_REFRESH);
}

struct Editor {
  EditLine* el = nullptr;
  HistoryW* historik = nullptr;
  Historik fil{Historik::standardSti(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))};
  bool utf8 = platform::terminalBrugerUtf8();
  std::wstring prompt;
  // A byte that ended a broken UTF-8 sequence belongs to the next character.
  std::optional<unsigned char> gemtByte;
};

Editor& editor();

// The window changed its size. A terminal that rewraps its rows has moved a line that ran over
// several rows; the rows it now takes are cleared from its first, so no copy of the prompt is
// left above the line drawn again. libedit believes the cursor to stand at the start of a row.
void tegnLinjenIgenEfterResize(EditLine* el) {
  el_resize(el);
  int bredde = 0;
  el_get(el, EL_GETTC, "co", &bredde);
  const LineInfoW* linje = el_wline(el);
  const auto kolonne =
      editor().prompt.size() + static_cast<std::size_t>(linje->cursor - linje->buffer);
  const std::size_t op = bredde > 0 ? kolonne / static_cast<std::size_t>(bredde) : 0;
  std::string flyt = "\r";
  if (op > 0) flyt += "\x1b[" + std::to_string(op) + "A";
  std::fputs((flyt + "\x1b[J").c_str(), stdout);
  el_set(el, EL_REFRESH);
}

Byte laesByte(EditLine* el, unsigned char& byte) {
  Editor& e = editor();
  if (e.gemtByte) {
    byte = *e.gemtByte;
    e.gemtByte.reset();
    return Byte::laest;
  }
  for (;;) {
    if (!posix::ventPaaInddata()) {
      if (platform::modtagetSignal() != 0) return Byte::afbrudt;
      // Any other signal changed the window's size or continued a stopped game.
      if (posix::fortsatEfterStop()) {
        tegnLinjenIgenEfterStop(el);
      } else {
        tegnLinjenIgenEfterResize(el);
      }
      continue;
    }
    const ssize_t laest = read(STDIN_FILENO, &byte, 1);
    if (laest == 1) return Byte::laest;
    if (laest == 0) return Byte::slut;
    if (errno != EINTR) return Byte::afbrudt;
  }
}

// The editor's way to read a character: one that a signal can break, decoding UTF-8 typing.
int laesTegn(EditLine* el, wchar_t* tegn) {
  *tegn = 0;
  unsigned char foerste = 0;
  const Byte svar = laesByte(el, foerste);
  if (svar != Byte::laest) return svar == Byte::slut ? 0 : -1;
  if (!editor().utf8) {
    *tegn = foerste;
    return 1;
  }
  bool afbrudt = false;
  const unsigned kode = tegnsaet::afkodUtf8(foerste, [&]() -> std::optional<unsigned char> {
    unsigned char byte = 0;
    if (afbrudt || laesByte(el, byte) != Byte::laest) {
      afbrudt = true;
      return std::nullopt;
    }
    if (!tegnsaet::erFortsaettelse(byte)) {
      editor().gemtByte = byte;
      return std::nullopt;
    }
    return byte;
  });
  if (afbrudt && platform::modtagetSignal() != 0) return -1;
  *tegn = static_cast<wchar_t>(kode);
  return 1;
}

wchar_t* visPrompt(EditLine*) {
  return editor().prompt.data();
}

void tilfoejTilEditorensHistorik(HistoryW* historik, const std::string& linje) {
  HistEventW haendelse;
  history_w(historik, &haendelse, H_ENTER, bred(linje).c_str());
}

// Ctrl-D: the end of input on an empty line, without the "^D" the editor would show there, so
// the game's answer follows the question as it does in a script; else it deletes the character
// under the cursor.
unsigned char sletEllerSlut(EditLine* el, int) {
  const LineInfoW* linje = el_wline(el);
  if (linje->buffer == linje->lastchar) return CC_EOF;
  if (linje->cursor == linje->lastchar) return CC_ERROR;
  el_cursor(el, 1);
  el_wdeletestr(el, 1);
  return CC_REFRESH;
}

void bindTaster(EditLine* el) {
  el_wset(el, EL_EDITOR, L"emacs");
  el_wset(el, EL_ADDFN, L"ruvovud-slet-eller-slut", L"Delete a character, or end the input",
          sletEllerSlut);
  el_wset(el, EL_BIND, L"^D", L"ruvovud-slet-eller-slut", nullptr);
  el_wset(el, EL_BIND, L"^R", L"em-inc-search-prev", nullptr);
  el_wset(el, EL_BIND, L"^W", L"ed-delete-prev-word", nullptr);
  // Home and End as the common terminals send them.
  for (const wchar_t* hjem : {L"\033[H", L"\033OH", L"\033[1~", L"\033[7~"}) {
    el_wset(el, EL_BIND, hjem, L"ed-move-to-beg", nullptr);
  }
  for (const wchar_t* slut : {L"\033[F", L"\033OF", L"\033[4~", L"\033[8~"}) {
    el_wset(el, EL_BIND, slut, L"ed-move-to-end", nullptr);
  }
}

Editor* lavEditor() {
  const MiljoetsTegntype tegntype;
  auto* e = new Editor;
  e->el = el_init("ruvovud", stdin, stdout, stderr);
  e->historik = history_winit();
  HistEventW haendelse;
  history_w(e->historik, &haendelse, H_SETSIZE, static_cast<int>(Historik::kMaksLinjer));
  history_w(e->historik, &haendelse, H_SETUNIQUE, 1);
  for (const std::string& linje : e->fil.linjer()) tilfoejTilEditorensHistorik(e->historik, linje);
  el_wset(e->el, EL_HIST, history_w, e->historik);
  el_wset(e->el, EL_PROMPT, visPrompt);
  el_wset(e->el, EL_GETCFN, laesTegn);
  bindTaster(e->el);
  // The player's own key bindings (~/.editrc) come last.
  el_source(e->el, nullptr);
  return e;
}

// Made at the first line read and kept while the game runs.
Editor& editor() {
  static Editor* const e = lavEditor();
  return *e;
}

std::string somLatin1(const wchar_t* tekst, int antal) {
  std::string linje;
  for (int i = 0; i < antal && tekst[i] != L'\n'; ++i) {
    linje += tegnsaet::somLatin1(static_cast<unsigned>(tekst[i]));
  }
  return linje;
}

}  // namespace

bool findes() {
  return true;
}

bool laes(const std::string& prompt, Linjeart art, const std::string& forud, std::string& linje) {
  Editor& e = editor();
  e.prompt = bred(prompt);
  // Read before anything typed after it, and shown as it is read.
  if (!forud.empty()) el_wpush(e.el, bred(forud).c_str());
  // The editor draws its prompt from the start of the row, over what the game wrote there.
  std::fputc('\r', stdout);
  int antal = 0;
  const wchar_t* svar = nullptr;
  {
    const MiljoetsTegntype tegntype;
    svar = el_wgets(e.el, &antal);
  }
  if (svar == nullptr || antal <= 0) return false;
  linje = somLatin1(svar, antal);
  if (art == Linjeart::kommando && !linje.empty()) {
    e.fil.tilfoej(linje);
    tilfoejTilEditorensHistorik(e.historik, linje);
  }
  return true;
}

}  // namespace konsol::redigering
