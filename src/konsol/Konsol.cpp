#include "Konsol.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <streambuf>
#include <string_view>
#include <utility>
#include <vector>

#include "KonsolPlatform.h"
#include "Linjeredigering.h"
#include "Opsamler.h"
#include "Sidedeler.h"
#include "Skaerm.h"
#include "Tegnsaet.h"

namespace konsol {

namespace {

// The text the window shows, as it was written (Latin-1, not yet laid out), so that it can be
// laid out anew when the window changes its size. Only the newest is kept, from a row's start.
class Vist {
 public:
  void tilfoej(std::string_view tekst) {
    tekst_.append(tekst);
    if (tekst_.size() <= 2 * kMest) return;
    const std::size_t raekkestart = tekst_.find('\n', tekst_.size() - kMest);
    if (raekkestart != std::string::npos) tekst_.erase(0, raekkestart + 1);
  }
  void ryd() { tekst_.clear(); }
  const std::string& tekst() const { return tekst_; }

 private:
  // Many screenfuls of the widest window.
  static constexpr std::size_t kMest = 1 << 16;
  std::string tekst_;
};

// The last `antal` rows of `raekker`, each ended by a line end; all when `antal` is 0 or less.
std::string_view sidsteRaekker(std::string_view raekker, int antal) {
  if (antal <= 0) return raekker;
  std::size_t start = raekker.size();
  for (int i = 0; i <= antal && start > 0; ++i) {
    const std::size_t slut = raekker.rfind('\n', start - 1);
    if (slut == std::string_view::npos) return raekker;
    if (i == antal) return raekker.substr(slut + 1);
    start = slut;
  }
  return raekker.substr(start);
}

}  // namespace

// Holds what the game writes until it is flushed, then lays it out for the window and writes it
// to the terminal, converted to UTF-8 where the terminal wants that.
class Konsol::Skaermudskrift : public Opsamler {
 public:
  Skaermudskrift(Konsol& konsol, std::streambuf* terminal) : konsol_(konsol), terminal_(terminal) {}

  Skaerm& skaerm() { return skaerm_; }
  // All that is shown has been read.
  void laest() { sidedeler_.laest(); }
  // Pages now when fewer than `antal` rows are left on this screenful and they fit on the next.
  void holdSammen(int antal) {
    if (sidedeler_.venterFoer(antal, konsol_.sidehoejde()) && ventPaaMere()) laest();
  }
  // The row the cursor stands on, as the terminal shows it.
  std::string aktuelRaekke() const { return tilTerminal(skaerm_.aktuelRaekke()); }
  std::streambuf* terminal() const { return terminal_; }
  // `tekst` laid out for the window and converted for the terminal, ready to be written.
  std::string opstil(std::string_view tekst) {
    vist_.tilfoej(tekst);
    return tilTerminal(skaerm_.opstil(tekst, bredde()));
  }
  // What the window shows was laid out for another width than the window's now, all or in part:
  // the window changed its size while the game waited at a pause.
  bool skalTegnesIgen() {
    return blandetBredde_ || (bredde_ != 0 && bredde_ != platform::vinduesBredde());
  }
  // What the player typed, which the terminal or the line editor showed.
  void skrevetAfSpilleren(std::string_view linje) {
    vist_.tilfoej(linje);
    vist_.tilfoej("\n");
  }
  // The screen was cleared.
  void ryddet() {
    vist_.ryd();
    blandetBredde_ = false;
  }
  // Draws what the window shows anew for its size: cleared, and from its top the rows above the
  // cursor's, laid out as if written at this width; the cursor then stands at the start of its
  // row, for the line editor to draw again.
  void tegnIgen() {
    blandetBredde_ = false;
    bredde_ = platform::vinduesBredde();
    const std::string raekker = skaerm_.opstilForfra(vist_.tekst(), bredde_);
    std::string_view over(raekker);
    over = over.substr(0, over.rfind('\n') + 1);
    over = sidsteRaekker(over, platform::vinduesHoejde() - 1);
    std::ostream terminal(terminal_);
    platform::rydSkaerm(terminal);
    skriv(over);
    terminal_->pubsync();
    laest();
  }

 protected:
  int sync() override {
    if (const std::string venter = tagSamlet(); !venter.empty()) {
      vist_.tilfoej(venter);
      const std::string raekker = skaerm_.opstil(venter, bredde());
      const std::vector<std::string_view> stykker = sidedeler_.del(raekker, konsol_.sidehoejde());
      for (std::size_t i = 0; i < stykker.size(); ++i) {
        if (i > 0 && !ventPaaMere()) return -1;
        if (!skriv(stykker[i])) return -1;
      }
    }
    return terminal_->pubsync();
  }

 private:
  std::string tilTerminal(std::string_view tekst) const {
    return konsol_.utf8() ? tegnsaet::latin1TilUtf8(tekst) : std::string(tekst);
  }
  bool skriv(std::string_view tekst) {
    const std::string ud = tilTerminal(tekst);
    const auto antal = static_cast<std::streamsize>(ud.size());
    return terminal_->sputn(ud.data(), antal) == antal;
  }
  // The window's width, now the text is laid out for it; a width unlike the last one's leaves the
  // screen laid out for two.
  int bredde() {
    const int nu = platform::vinduesBredde();
    if (bredde_ != 0 && nu != bredde_) blandetBredde_ = true;
    bredde_ = nu;
    return nu;
  }
  // Asks for a key on the last row, waits for it and takes the request away again.
  bool ventPaaMere() {
    if (!skriv(kMere) || terminal_->pubsync() != 0) return false;
    konsol_.efterPause(konsol_.tastatur_.ventPaaTast(tilTerminal(kMere)));
    std::ostream terminal(terminal_);
    platform::sletRaekke(terminal);
    return terminal.good();
  }

  static constexpr const char* kMere = "-- mere (tryk p\xe5 en tast) --";

  Konsol& konsol_;
  std::streambuf* terminal_;
  Skaerm skaerm_;
  Sidedeler sidedeler_;
  Vist vist_;
  // The width the newest text was laid out for (0: none yet), and whether text above it was laid
  // out for another.
  int bredde_ = 0;
  bool blandetBredde_ = false;
};

// Reads UTF-8 typing as Latin-1 bytes; a character outside Latin-1 becomes '?'.
class Konsol::Utf8TilLatin1 : public std::streambuf {
 public:
  explicit Utf8TilLatin1(std::streambuf* kilde) : kilde_(kilde) {}

 protected:
  int_type underflow() override {
    const int_type foerste = kilde_->sbumpc();
    if (traits_type::eq_int_type(foerste, traits_type::eof())) return traits_type::eof();
    const unsigned kode = tegnsaet::afkodUtf8(
        static_cast<unsigned char>(traits_type::to_char_type(foerste)),
        [this]() -> std::optional<unsigned char> {
          const int_type naeste = kilde_->sgetc();
          if (traits_type::eq_int_type(naeste, traits_type::eof())) return std::nullopt;
          const auto byte = static_cast<unsigned char>(traits_type::to_char_type(naeste));
          if (!tegnsaet::erFortsaettelse(byte)) return std::nullopt;
          kilde_->sbumpc();
          return byte;
        });
    tegn_ = tegnsaet::somLatin1(kode);
    setg(&tegn_, &tegn_, &tegn_ + 1);
    return traits_type::to_int_type(tegn_);
  }

 private:
  std::streambuf* kilde_;
  char tegn_ = 0;
};

// What a console holds of the process while it plays at the process's terminal: the terminal's
// modes and signals (through the platform) and the handler of a fault that no one catches.
class Konsol::Prosessterminal {
 public:
  explicit Prosessterminal(bool utf8) : terminal_(utf8) {
    platform::installerSignaler();
    tidligereAfslutning_ = std::set_terminate(genopretOgAfbryd);
    forrige_ = levende_.exchange(this);
  }
  ~Prosessterminal() {
    levende_.store(forrige_);
    std::set_terminate(tidligereAfslutning_);
  }
  Prosessterminal(const Prosessterminal&) = delete;
  Prosessterminal& operator=(const Prosessterminal&) = delete;

 private:
  // std::terminate calls a handler that is handed nothing, so the handler finds the handler it
  // replaced only through the process: the newest living console at the process's terminal, set
  // and cleared here alone. The platform finds the terminal's modes the same way.
  static inline std::atomic<Prosessterminal*> levende_{nullptr};

  [[noreturn]] static void genopretOgAfbryd() {
    platform::genopretTerminal();
    const Prosessterminal* levende = levende_.load();
    if (levende != nullptr && levende->tidligereAfslutning_ != nullptr) {
      levende->tidligereAfslutning_();
    }
    std::abort();
  }

  platform::Terminalvagt terminal_;
  std::terminate_handler tidligereAfslutning_ = nullptr;
  Prosessterminal* forrige_ = nullptr;
};

Visning visning(bool terminal) {
  if (!terminal) return Visning::ingenTerminal;
  static const bool utf8 = platform::terminalBrugerUtf8();
  return utf8 ? Visning::utf8 : Visning::latin1;
}

// Through a lambda, not the function's address: a function pointer held in std::function brings
// the type information of pointers, and with it the runtime's catching and casting of them, into
// the page's game.
Tastatur Tastatur::platformens() {
  return Tastatur{[](std::string_view igen) { return platform::ventPaaTast(igen); }};
}

Konsol::Konsol(std::istream& ind, std::ostream& ud, Terminaler terminaler, Tastatur tastatur,
               bool utf8)
    : ind_(ind), ud_(ud), terminaler_(terminaler), tastatur_(std::move(tastatur)), utf8_(utf8) {
  if (terminaler_.ud) {
    udskrift_ = std::make_unique<Skaermudskrift>(*this, ud_.rdbuf());
    udFoer_ = ud_.rdbuf(udskrift_.get());
  }
}

Konsol::Konsol()
    : Konsol(std::cin, std::cout,
             Terminaler{platform::indErTerminal(), platform::udErTerminal(),
                        platform::fejlErTerminal()}) {
  // Everything of the game that converts asks this console.
  utf8_ = visning(terminaler_.ud || terminaler_.ind) == Visning::utf8;
  prosessens_ = std::make_unique<Prosessterminal>(utf8_);
  if (terminaler_.ind && utf8_ && !redigererLinjer()) {
    indUtf8_ = std::make_unique<Utf8TilLatin1>(ind_.rdbuf());
    indFoer_ = ind_.rdbuf(indUtf8_.get());
  }
}

Konsol::~Konsol() {
  redigering_.reset();
  if (indUtf8_ != nullptr) ind_.rdbuf(indFoer_);
  if (udskrift_ != nullptr) {
    ud_.flush();
    ud_.rdbuf(udFoer_);
  }
}

int Konsol::sidehoejde() const {
  // A player at the keyboard reads one screenful at a time; without one, or once a signal has
  // asked the game to end, nothing is paged.
  return terminaler_.ind && modtagetSignal() == 0 ? platform::vinduesHoejde() : 0;
}

// The key that ended a pause begins the next line when it is a character, however fast or slowly
// it follows the keys before it: no pace tells a key meant for the page from the first of a
// command, so every character is kept, and shown at the prompt to be edited. A backspace takes
// back the last one kept; Enter, the space bar and the other control keys only end the pause.
void Konsol::beholdTast(const std::string& tast) {
  if (tast.empty()) return;
  const auto foerste = static_cast<unsigned char>(tast.front());
  if (foerste == 0x7f || foerste == '\b') {
    if (!forudTastet_.empty()) forudTastet_.pop_back();
    return;
  }
  if (foerste <= ' ') return;
  forudTastet_ += utf8_ ? tegnsaet::utf8TilLatin1(tast) : tast;
}

void Konsol::efterPause(const std::string& tast) {
  beholdTast(tast);
  // Only where the game's window shows what the pause held back.
  efterPause_ = udskrift_ != nullptr;
}

bool Konsol::redigererLinjer() const {
  return terminaler_.ind && terminaler_.ud && udskrift_ != nullptr && prosessens_ != nullptr &&
         redigering::findes();
}

// What was typed at a pause is shown after the prompt, as if typed there, and begins the line.
bool Konsol::laesUredigeret(std::string& linje) {
  const std::string forud = std::exchange(forudTastet_, {});
  // Shown where the player reads, never written into a file the output goes to.
  if (!forud.empty() && terminaler_.ud) ud_ << forud << std::flush;
  if (std::getline(ind_, linje)) {
    if (terminaler_.ind && udskrift_ != nullptr) udskrift_->skrevetAfSpilleren(linje);
    linje.insert(0, forud);
    return true;
  }
  // At a terminal Ctrl-D ends one read, not the input for good; std::cin reads through stdin,
  // which remembers the end too.
  if (terminaler_.ind) {
    ind_.clear();
    if (prosessens_ != nullptr) std::clearerr(stdin);
  }
  return false;
}

// Takes in the player's line, read by the layer or, `redigeret`, by a line editor that showed it.
void Konsol::modtagLinje(std::string& linje, bool redigeret) {
  if (redigeret) udskrift_->skrevetAfSpilleren(linje);
  // The player's line end moved the cursor to the start of a new row.
  if (terminaler_.ind && udskrift_ != nullptr) {
    udskrift_->skaerm().nyRaekke();
    udskrift_->laest();
  }
  if (!linje.empty() && linje.back() == '\r') linje.pop_back();
}

void Konsol::ryd() {
  if (!terminaler_.ud) return;
  ud_.flush();
  if (udskrift_ == nullptr) {
    platform::rydSkaerm(ud_);
    return;
  }
  udskrift_->skaerm().nyRaekke();
  udskrift_->laest();
  udskrift_->ryddet();
  std::ostream terminal(udskrift_->terminal());
  platform::rydSkaerm(terminal);
}

std::optional<std::string> Konsol::tegnSkaermenIgen() {
  if (udskrift_ == nullptr || !terminaler_.ud) return std::nullopt;
  udskrift_->tegnIgen();
  return udskrift_->skaerm().aktuelRaekke();
}

void Konsol::holdSammen(int raekker) {
  if (udskrift_ == nullptr) return;
  ud_.flush();
  udskrift_->holdSammen(raekker);
}

void Konsol::pause() {
  if (!terminaler_.ind || modtagetSignal() != 0) return;
  // Text that ran up to the request would read as one word with it.
  begyndRaekke();
  ud_ << kTrykEnTast << std::flush;
  efterPause(tastatur_.ventPaaTast(udskrift_ != nullptr ? udskrift_->aktuelRaekke() : ""));
  if (udskrift_ != nullptr) udskrift_->laest();
  ud_ << std::endl;
}

void Konsol::begyndRaekke() {
  if (udskrift_ == nullptr) return;
  ud_.flush();
  if (!udskrift_->skaerm().aktuelRaekke().empty()) ud_ << std::endl;
}

bool Konsol::raekkeErTom() {
  if (udskrift_ == nullptr) return true;
  ud_.flush();
  return udskrift_->skaerm().aktuelRaekke().empty();
}

bool Konsol::laesLinje(std::string& linje, Linjeart art) {
  if (modtagetSignal() != 0) return false;
  ud_.flush();
  const bool redigeret = redigererLinjer();
  // Only a player at the keyboard waits at a pause; a script's game is never drawn anew.
  if (erTerminal() && udskrift_ != nullptr && udskrift_->skalTegnesIgen()) {
    tegnIgenFoerLinjen(redigeret);
  }
  // A command, not an answer, clears the screen: Enter on its empty line, after a pause, would
  // clear what the pause held back before it was read.
  const bool slugTomEnter = std::exchange(efterPause_, false) && art == Linjeart::kommando;
  if (redigeret && redigering_ == nullptr) {
    redigering_ =
        std::make_unique<redigering::Redigering>(utf8_, [this]() { return tegnSkaermenIgen(); });
  }
  const std::string prompt = udskrift_ != nullptr ? udskrift_->skaerm().aktuelRaekke() : "";
  const bool laest = redigeret ? redigering_->laes(prompt, art, std::exchange(forudTastet_, {}),
                                                   slugTomEnter, linje)
                               : laesUredigeret(linje);
  if (!laest || modtagetSignal() != 0) return false;
  modtagLinje(linje, redigeret);
  // Read plainly, the terminal has shown the line end already: the prompt is asked again below.
  if (!redigeret && slugTomEnter && linje.empty()) {
    ud_ << prompt;
    return laesLinje(linje, art);
  }
  return true;
}

// Lays out anew, for the window's width, what was shown at another while the game waited at a
// pause, and leaves the cursor after the prompt's row as it now breaks (the line editor draws that
// row itself).
void Konsol::tegnIgenFoerLinjen(bool redigeret) {
  udskrift_->tegnIgen();
  if (redigeret) return;
  const std::string raekke = udskrift_->aktuelRaekke();
  udskrift_->terminal()->sputn(raekke.data(), static_cast<std::streamsize>(raekke.size()));
  udskrift_->terminal()->pubsync();
}

std::string Konsol::foranLinjen() {
  ud_.flush();
  return udskrift_ != nullptr ? udskrift_->skaerm().aktuelRaekke() : std::string();
}

void Konsol::linjeTastet(std::string& linje) {
  modtagLinje(linje, udskrift_ != nullptr);
}

void Konsol::skrivFejl(const std::string& linje) {
  ud_.flush();
  if (udskrift_ == nullptr || !terminaler_.fejl) {
    std::cerr << linje << std::endl;
    return;
  }
  // A message that began mid-row would break where the row's text left off.
  const std::string ny = udskrift_->skaerm().aktuelRaekke().empty() ? "" : "\n";
  std::cerr << udskrift_->opstil(ny + linje + "\n") << std::flush;
}

bool Konsol::erTerminal() const {
  return terminaler_.ind && terminaler_.ud;
}

int Konsol::modtagetSignal() const {
  return platform::modtagetSignal();
}

bool Konsol::kanLukkesUdenVarsel() const {
  return platform::kanLukkesUdenVarsel();
}

void Konsol::afslut() {
  ud_.flush();
  if (prosessens_ != nullptr) platform::genopretTerminal();
  const int signal = modtagetSignal();
  if (signal != 0) platform::afslutMedSignal(signal);
  if (erTerminal() && platform::vinduetLukkesMedSpillet()) {
    ud_ << "\nTryk p\xe5 en vilk\xe5rlig tast for at lukke vinduet . . . " << std::flush;
    tastatur_.ventPaaTast("");
  }
}

}  // namespace konsol
