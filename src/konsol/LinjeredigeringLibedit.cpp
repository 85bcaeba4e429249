#include <histedit.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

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

}  // namespace

struct Redigering::Editor {
  Editor(bool utf8, std::function<std::optional<std::string>()> tegnSkaermenIgen);
  ~Editor();
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  EditLine* el = nullptr;
  HistoryW* historik = nullptr;
  Historik fil{Historik::standardSti(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))};
  bool utf8;
  std::function<std::optional<std::string>()> tegnSkaermenIgen;
  std::wstring prompt;
  // A byte that ended a broken UTF-8 sequence belongs to the next character.
  std::optional<unsigned char> gemtByte;
  // libedit ends each row of a line it draws anew with a line end, which a terminal does not
  // rewrap, while what is typed wraps by itself: the width the line was last drawn anew at (0:
  // not yet) and how many of its rows were ended so.
  int tegnetBredde = 0;
  std::size_t haardeBrud = 0;
  // The next key read, when it is Enter on the empty line, is passed over (Redigering::laes).
  bool slugTomEnter = false;
};

namespace {

using Editor = Redigering::Editor;

// The editor that `el` belongs to, for the editor's calls back.
Editor& editor(EditLine* el) {
  void* editor = nullptr;
  el_get(el, EL_CLIENTDATA, &editor);
  return *static_cast<Editor*>(editor);
}

// The rows between the line's first row and the cursor's at `kolonne` of the line, in a window
// `bredde` wide that rewraps its rows: the rows the line was drawn anew with each take as many
// rows as they are now wide, what was typed after them wraps anew.
std::size_t raekkerOverMarkoeren(const Editor& e, std::size_t kolonne, std::size_t bredde) {
  std::size_t raekker = 0;
  if (e.tegnetBredde > 0) {
    const auto tegnet = static_cast<std::size_t>(e.tegnetBredde);
    const std::size_t hele = std::min(e.haardeBrud, kolonne / tegnet);
    raekker = hele * ((tegnet + bredde - 1) / bredde);
    kolonne -= hele * tegnet;
  }
  return raekker + kolonne / bredde;
}

// Draws the prompt and the line anew from the start of the cursor's row, where libedit believes
// the cursor to stand, `op` rows up, with everything below it cleared.
void tegnLinjenFra(EditLine* el, std::size_t op) {
  el_resize(el);
  std::string flyt = "\r";
  if (op > 0) flyt += "\x1b[" + std::to_string(op) + "A";
  std::fputs((flyt + "\x1b[J").c_str(), stdout);
  el_set(el, EL_REFRESH);
  Editor& e = editor(el);
  int bredde = 0;
  el_get(el, EL_GETTC, "co", &bredde);
  const LineInfoW* linje = el_wline(el);
  e.tegnetBredde = bredde;
  e.haardeBrud =
      bredde > 0 ? (e.prompt.size() + static_cast<std::size_t>(linje->lastchar - linje->buffer)) /
                       static_cast<std::size_t>(bredde)
                 : 0;
}

// The window changed its size, or the game went on after a stop (Ctrl-Z and "fg"). After "fg"
// the cursor stands on a fresh row below what the shell wrote, and the line is drawn there. After
// a resize, the rows the line now takes are drawn anew from its first, so no copy of the prompt
// is left above it.
void tegnLinjenIgen(EditLine* el) {
  Editor& e = editor(el);
  if (posix::fortsatEfterStop()) {
    tegnLinjenFra(el, 0);
    return;
  }
  // Rows the terminal rewrapped are laid out anew, as words and boxes at the new width; what the
  // terminal made of them is drawn over, so the rows the line took matter no more.
  if (const std::optional<std::string> prompt = e.tegnSkaermenIgen()) {
    e.prompt = bred(*prompt);
    tegnLinjenFra(el, 0);
    return;
  }
  int bredde = 0;
  el_resize(el);
  el_get(el, EL_GETTC, "co", &bredde);
  const LineInfoW* linje = el_wline(el);
  const std::size_t kolonne =
      e.prompt.size() + static_cast<std::size_t>(linje->cursor - linje->buffer);
  tegnLinjenFra(
      el, bredde > 0 ? raekkerOverMarkoeren(e, kolonne, static_cast<std::size_t>(bredde)) : 0);
}

Byte laesByte(EditLine* el, unsigned char& byte) {
  Editor& e = editor(el);
  if (e.gemtByte) {
    byte = *e.gemtByte;
    e.gemtByte.reset();
    return Byte::laest;
  }
  for (;;) {
    if (!posix::ventPaaInddata()) {
      if (platform::modtagetSignal() != 0) return Byte::afbrudt;
      // Any other signal changed the window's size or continued a stopped game.
      tegnLinjenIgen(el);
      continue;
    }
    const ssize_t laest = read(STDIN_FILENO, &byte, 1);
    if (laest == 1) return Byte::laest;
    if (laest == 0) return Byte::slut;
    if (errno != EINTR) return Byte::afbrudt;
  }
}

// One character typed: one that a signal can break, decoding UTF-8 typing.
int laesEtTegn(EditLine* el, wchar_t* tegn) {
  *tegn = 0;
  unsigned char foerste = 0;
  const Byte svar = laesByte(el, foerste);
  if (svar != Byte::laest) return svar == Byte::slut ? 0 : -1;
  if (!editor(el).utf8) {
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
      editor(el).gemtByte = byte;
      return std::nullopt;
    }
    return byte;
  });
  if (afbrudt && platform::modtagetSignal() != 0) return -1;
  *tegn = static_cast<wchar_t>(kode);
  return 1;
}

bool erTomEnter(EditLine* el, wchar_t tegn) {
  const LineInfoW* linje = el_wline(el);
  return (tegn == L'\r' || tegn == L'\n') && linje->buffer == linje->lastchar;
}

// The editor's way to read a character. Keys the editor was handed (el_wpush) never come here.
int laesTegn(EditLine* el, wchar_t* tegn) {
  for (;;) {
    const int svar = laesEtTegn(el, tegn);
    if (svar != 1 || !std::exchange(editor(el).slugTomEnter, false) || !erTomEnter(el, *tegn)) {
      return svar;
    }
  }
}

wchar_t* visPrompt(EditLine* el) {
  return editor(el).prompt.data();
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

std::string somLatin1(const wchar_t* tekst, int antal) {
  std::string linje;
  for (int i = 0; i < antal && tekst[i] != L'\n'; ++i) {
    linje += tegnsaet::somLatin1(static_cast<unsigned>(tekst[i]));
  }
  return linje;
}

}  // namespace

Redigering::Editor::Editor(bool utf8, std::function<std::optional<std::string>()> tegnSkaermenIgen)
    : utf8(utf8), tegnSkaermenIgen(std::move(tegnSkaermenIgen)) {
  const MiljoetsTegntype tegntype;
  el = el_init("ruvovud", stdin, stdout, stderr);
  el_set(el, EL_CLIENTDATA, this);
  historik = history_winit();
  HistEventW haendelse;
  history_w(historik, &haendelse, H_SETSIZE, static_cast<int>(Historik::kMaksLinjer));
  history_w(historik, &haendelse, H_SETUNIQUE, 1);
  for (const std::string& linje : fil.linjer()) tilfoejTilEditorensHistorik(historik, linje);
  el_wset(el, EL_HIST, history_w, historik);
  el_wset(el, EL_PROMPT, visPrompt);
  el_wset(el, EL_GETCFN, laesTegn);
  bindTaster(el);
  // The player's own key bindings (~/.editrc) come last.
  el_source(el, nullptr);
}

Redigering::Editor::~Editor() {
  el_end(el);
  history_wend(historik);
}

bool findes() {
  return true;
}

Redigering::Redigering(bool utf8, std::function<std::optional<std::string>()> tegnSkaermenIgen)
    : editor_(std::make_unique<Editor>(utf8, std::move(tegnSkaermenIgen))) {}

Redigering::~Redigering() = default;

bool Redigering::laes(const std::string& prompt, Linjeart art, const std::string& forud,
                      bool slugTomEnter, std::string& linje) {
  Editor& e = *editor_;
  e.prompt = bred(prompt);
  e.slugTomEnter = slugTomEnter;
  e.tegnetBredde = 0;
  e.haardeBrud = 0;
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
