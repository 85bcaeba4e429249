#include "Konsol.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <streambuf>
#include <string_view>
#include <utility>
#include <vector>

#include "KonsolPlatform.h"
#include "Linjeredigering.h"
#include "Sidedeler.h"
#include "Skaerm.h"
#include "Tegnsaet.h"

namespace konsol {

namespace {

struct Terminaler {
  bool ind = platform::indErTerminal();
  bool ud = platform::udErTerminal();
};

Terminaler& terminaler() {
  static Terminaler t;
  return t;
}

// What the player typed at a pause that begins the next line, in Latin-1.
std::string forudTastet;
bool terminalUtf8 = false;

// The key that ended a pause begins the next line when it is a character; Enter, the space bar
// and the control keys only end the pause.
void beholdTast(const std::string& tast) {
  if (tast.empty()) return;
  const auto foerste = static_cast<unsigned char>(tast.front());
  if (foerste <= ' ' || foerste == 0x7f) return;
  forudTastet += terminalUtf8 ? tegnsaet::utf8TilLatin1(tast) : tast;
}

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

// Holds what the game writes until it is flushed, then lays it out for the window and writes it
// to the terminal, converted to UTF-8 where the terminal wants that.
class Skaermudskrift : public std::streambuf {
 public:
  Skaermudskrift(std::streambuf* terminal, bool utf8) : terminal_(terminal), utf8_(utf8) {}

  Skaerm& skaerm() { return skaerm_; }
  // All that is shown has been read.
  void laest() { sidedeler_.laest(); }
  // Pages now when fewer than `antal` rows are left on this screenful and they fit on the next.
  void holdSammen(int antal) {
    if (sidedeler_.venterFoer(antal, sidehoejde()) && ventPaaMere()) laest();
  }
  // The row the cursor stands on, as the terminal shows it.
  std::string aktuelRaekke() const { return tilTerminal(skaerm_.aktuelRaekke()); }
  std::streambuf* terminal() const { return terminal_; }
  // `tekst` laid out for the window and converted for the terminal, ready to be written.
  std::string opstil(std::string_view tekst) {
    vist_.tilfoej(tekst);
    return tilTerminal(skaerm_.opstil(tekst, platform::vinduesBredde()));
  }
  // What the player typed, which the terminal or the line editor showed.
  void skrevetAfSpilleren(std::string_view linje) {
    vist_.tilfoej(linje);
    vist_.tilfoej("\n");
  }
  // The screen was cleared.
  void ryddet() { vist_.ryd(); }
  // Draws what the window shows anew for its size: cleared, and from its top the rows above the
  // cursor's, laid out as if written at this width; the cursor then stands at the start of its
  // row, for the line editor to draw again.
  void tegnIgen() {
    const std::string raekker = skaerm_.opstilForfra(vist_.tekst(), platform::vinduesBredde());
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
  int_type overflow(int_type tegn) override {
    if (!traits_type::eq_int_type(tegn, traits_type::eof())) {
      venter_ += traits_type::to_char_type(tegn);
    }
    return traits_type::not_eof(tegn);
  }
  std::streamsize xsputn(const char* tekst, std::streamsize antal) override {
    venter_.append(tekst, static_cast<std::size_t>(antal));
    return antal;
  }
  int sync() override {
    if (!venter_.empty()) {
      vist_.tilfoej(venter_);
      const std::string raekker = skaerm_.opstil(venter_, platform::vinduesBredde());
      venter_.clear();
      const std::vector<std::string_view> stykker = sidedeler_.del(raekker, sidehoejde());
      for (std::size_t i = 0; i < stykker.size(); ++i) {
        if (i > 0 && !ventPaaMere()) return -1;
        if (!skriv(stykker[i])) return -1;
      }
    }
    return terminal_->pubsync();
  }

 private:
  // The height to page at: a player at the keyboard reads one screenful at a time. 0, never,
  // without one, or once a signal has asked the game to end.
  static int sidehoejde() {
    return terminaler().ind && platform::modtagetSignal() == 0 ? platform::vinduesHoejde() : 0;
  }
  std::string tilTerminal(std::string_view tekst) const {
    return utf8_ ? tegnsaet::latin1TilUtf8(tekst) : std::string(tekst);
  }
  bool skriv(std::string_view tekst) {
    const std::string ud = tilTerminal(tekst);
    const auto antal = static_cast<std::streamsize>(ud.size());
    return terminal_->sputn(ud.data(), antal) == antal;
  }
  // Asks for a key on the last row, waits for it and takes the request away again.
  bool ventPaaMere() {
    if (!skriv(kMere) || terminal_->pubsync() != 0) return false;
    // A key pressed alone only turns the page; one of keys typed ahead begins the next line.
    const std::string tast = platform::ventPaaTast(tilTerminal(kMere));
    if (platform::flereTasterVenter()) beholdTast(tast);
    std::ostream terminal(terminal_);
    platform::sletRaekke(terminal);
    return terminal.good();
  }

  static constexpr const char* kMere = "-- mere (tryk p\xe5 en tast) --";

  std::streambuf* terminal_;
  bool utf8_;
  Skaerm skaerm_;
  Sidedeler sidedeler_;
  std::string venter_;
  Vist vist_;
};

// Reads UTF-8 typing as Latin-1 bytes; a character outside Latin-1 becomes '?'.
class Utf8TilLatin1 : public std::streambuf {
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

// Set while the game writes to a terminal; lives until the process ends, as std::cout does.
Skaermudskrift* udskrift = nullptr;

std::terminate_handler tidligereAfslutning = nullptr;

[[noreturn]] void genopretOgAfbryd() {
  platform::genopretTerminal();
  if (tidligereAfslutning != nullptr) tidligereAfslutning();
  std::abort();
}

bool redigererLinjer() {
  return terminaler().ind && terminaler().ud && udskrift != nullptr && redigering::findes();
}

// What was typed at a pause is shown after the prompt, as if typed there, and begins the line.
bool laesUredigeret(std::string& linje) {
  const std::string forud = std::exchange(forudTastet, {});
  // Shown where the player reads, never written into a file the output goes to.
  if (!forud.empty() && terminaler().ud) std::cout << forud << std::flush;
  if (std::getline(std::cin, linje)) {
    if (terminaler().ind && udskrift != nullptr) udskrift->skrevetAfSpilleren(linje);
    linje.insert(0, forud);
    return true;
  }
  // At a terminal Ctrl-D ends one read, not the input for good; std::cin reads through stdin,
  // which remembers the end too.
  if (terminaler().ind) {
    std::cin.clear();
    std::clearerr(stdin);
  }
  return false;
}

// Takes in the player's line, read by the layer or, `redigeret`, by a line editor that showed it.
void modtagLinje(std::string& linje, bool redigeret) {
  if (redigeret) udskrift->skrevetAfSpilleren(linje);
  // The player's line end moved the cursor to the start of a new row.
  if (terminaler().ind && udskrift != nullptr) {
    udskrift->skaerm().nyRaekke();
    udskrift->laest();
  }
  if (!linje.empty() && linje.back() == '\r') linje.pop_back();
}

}  // namespace

void forbered() {
  platform::installerSignaler();
  tidligereAfslutning = std::set_terminate(genopretOgAfbryd);
  const bool utf8 = (terminaler().ud || terminaler().ind) && platform::terminalBrugerUtf8();
  terminalUtf8 = utf8;
  if (terminaler().ud) {
    udskrift = new Skaermudskrift(std::cout.rdbuf(), utf8);
    std::cout.rdbuf(udskrift);
  }
  if (terminaler().ind && utf8 && !redigererLinjer()) {
    static Utf8TilLatin1 ind(std::cin.rdbuf());
    std::cin.rdbuf(&ind);
  }
}

void ryd() {
  if (!terminaler().ud) return;
  std::cout.flush();
  if (udskrift == nullptr) {
    platform::rydSkaerm(std::cout);
    return;
  }
  udskrift->skaerm().nyRaekke();
  udskrift->laest();
  udskrift->ryddet();
  std::ostream terminal(udskrift->terminal());
  platform::rydSkaerm(terminal);
}

std::optional<std::string> tegnSkaermenIgen() {
  if (udskrift == nullptr || !terminaler().ud) return std::nullopt;
  udskrift->tegnIgen();
  return udskrift->skaerm().aktuelRaekke();
}

void holdSammen(int raekker) {
  if (udskrift == nullptr) return;
  std::cout.flush();
  udskrift->holdSammen(raekker);
}

void pause() {
  if (!terminaler().ind || modtagetSignal() != 0) return;
  // Text that ran up to the request would read as one word with it.
  begyndRaekke();
  std::cout << kTrykEnTast << std::flush;
  beholdTast(platform::ventPaaTast(udskrift != nullptr ? udskrift->aktuelRaekke() : ""));
  if (udskrift != nullptr) udskrift->laest();
  std::cout << std::endl;
}

void begyndRaekke() {
  if (udskrift == nullptr) return;
  std::cout.flush();
  if (!udskrift->skaerm().aktuelRaekke().empty()) std::cout << std::endl;
}

bool raekkeErTom() {
  if (udskrift == nullptr) return true;
  std::cout.flush();
  return udskrift->skaerm().aktuelRaekke().empty();
}

bool laesLinje(std::string& linje, Linjeart art) {
  if (modtagetSignal() != 0) return false;
  std::cout.flush();
  const bool redigeret = redigererLinjer();
  const bool laest = redigeret ? redigering::laes(udskrift->skaerm().aktuelRaekke(), art,
                                                  std::exchange(forudTastet, {}), linje)
                               : laesUredigeret(linje);
  if (!laest || modtagetSignal() != 0) return false;
  modtagLinje(linje, redigeret);
  return true;
}

std::string foranLinjen() {
  std::cout.flush();
  return udskrift != nullptr ? udskrift->skaerm().aktuelRaekke() : std::string();
}

void linjeTastet(std::string& linje) {
  modtagLinje(linje, udskrift != nullptr);
}

void skrivFejl(const std::string& linje) {
  std::cout.flush();
  if (udskrift == nullptr || !platform::fejlErTerminal()) {
    std::cerr << linje << std::endl;
    return;
  }
  // A message that began mid-row would break where the row's text left off.
  const std::string ny = udskrift->skaerm().aktuelRaekke().empty() ? "" : "\n";
  std::cerr << udskrift->opstil(ny + linje + "\n") << std::flush;
}

bool erTerminal() {
  return terminaler().ind && terminaler().ud;
}

void antagIngenTerminal() {
  terminaler() = Terminaler{false, false};
}

int modtagetSignal() {
  return platform::modtagetSignal();
}

bool kanLukkesUdenVarsel() {
  return platform::kanLukkesUdenVarsel();
}

void afslut() {
  std::cout.flush();
  platform::genopretTerminal();
  const int signal = modtagetSignal();
  if (signal != 0) platform::afslutMedSignal(signal);
  if (erTerminal() && platform::vinduetLukkesMedSpillet()) {
    std::cout << "\nTryk p\xe5 en vilk\xe5rlig tast for at lukke vinduet . . . " << std::flush;
    platform::ventPaaTast("");
  }
}

}  // namespace konsol
