#include "Konsol.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <streambuf>

#include "KonsolPlatform.h"
#include "Linjeredigering.h"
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

// Holds what the game writes until it is flushed, then lays it out for the window and writes it
// to the terminal, converted to UTF-8 where the terminal wants that.
class Skaermudskrift : public std::streambuf {
 public:
  Skaermudskrift(std::streambuf* terminal, bool utf8) : terminal_(terminal), utf8_(utf8) {}

  Skaerm& skaerm() { return skaerm_; }
  std::streambuf* terminal() const { return terminal_; }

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
      std::string raekker = skaerm_.opstil(venter_, platform::vinduesBredde());
      venter_.clear();
      if (utf8_) raekker = tegnsaet::latin1TilUtf8(raekker);
      const auto antal = static_cast<std::streamsize>(raekker.size());
      if (terminal_->sputn(raekker.data(), antal) != antal) return -1;
    }
    return terminal_->pubsync();
  }

 private:
  std::streambuf* terminal_;
  bool utf8_;
  Skaerm skaerm_;
  std::string venter_;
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

bool laesUredigeret(std::string& linje) {
  if (std::getline(std::cin, linje)) return true;
  // At a terminal Ctrl-D ends one read, not the input for good; std::cin reads through stdin,
  // which remembers the end too.
  if (terminaler().ind) {
    std::cin.clear();
    std::clearerr(stdin);
  }
  return false;
}

}  // namespace

void forbered() {
  platform::installerSignaler();
  tidligereAfslutning = std::set_terminate(genopretOgAfbryd);
  const bool utf8 = (terminaler().ud || terminaler().ind) && platform::terminalBrugerUtf8();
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
  std::ostream terminal(udskrift->terminal());
  platform::rydSkaerm(terminal);
}

void pause() {
  if (!terminaler().ind || modtagetSignal() != 0) return;
  std::cout << "Tryk p\xe5 en vilk\xe5rlig tast for at forts\xe6tte . . . " << std::flush;
  platform::ventPaaTast();
  std::cout << std::endl;
}

bool laesLinje(std::string& linje, Linjeart art) {
  if (modtagetSignal() != 0) return false;
  std::cout.flush();
  const bool laest = redigererLinjer()
                         ? redigering::laes(udskrift->skaerm().aktuelRaekke(), art, linje)
                         : laesUredigeret(linje);
  if (!laest || modtagetSignal() != 0) return false;
  // The player's line end moved the cursor to the start of a new row.
  if (terminaler().ind && udskrift != nullptr) udskrift->skaerm().nyRaekke();
  if (!linje.empty() && linje.back() == '\r') linje.pop_back();
  return true;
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
    platform::ventPaaTast();
  }
}

}  // namespace konsol
