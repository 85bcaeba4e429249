#include "Konsol.h"

#include <iostream>
#include <streambuf>

#include "KonsolPlatform.h"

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

// Writes every Latin-1 byte as its UTF-8 sequence.
class Latin1TilUtf8 : public std::streambuf {
 public:
  explicit Latin1TilUtf8(std::streambuf* maal) : maal_(maal) {}

 protected:
  int_type overflow(int_type tegn) override {
    if (traits_type::eq_int_type(tegn, traits_type::eof())) return traits_type::not_eof(tegn);
    const auto byte = static_cast<unsigned char>(traits_type::to_char_type(tegn));
    const bool ok =
        byte < 0x80 ? skriv(byte) : skriv(0xC0 | (byte >> 6)) && skriv(0x80 | (byte & 0x3F));
    return ok ? tegn : traits_type::eof();
  }
  int sync() override { return maal_->pubsync(); }

 private:
  bool skriv(int byte) {
    return !traits_type::eq_int_type(maal_->sputc(static_cast<char>(byte)), traits_type::eof());
  }
  std::streambuf* maal_;
};

// Reads UTF-8 typing as Latin-1 bytes; a character outside Latin-1 becomes '?'.
class Utf8TilLatin1 : public std::streambuf {
 public:
  explicit Utf8TilLatin1(std::streambuf* kilde) : kilde_(kilde) {}

 protected:
  int_type underflow() override {
    const int_type foerste = kilde_->sbumpc();
    if (traits_type::eq_int_type(foerste, traits_type::eof())) return traits_type::eof();
    tegn_ = afkod(static_cast<unsigned char>(traits_type::to_char_type(foerste)));
    setg(&tegn_, &tegn_, &tegn_ + 1);
    return traits_type::to_int_type(tegn_);
  }

 private:
  char afkod(unsigned char foerste) {
    if (foerste < 0x80) return static_cast<char>(foerste);
    int efterfoelgende = foerste >= 0xF0 ? 3 : foerste >= 0xE0 ? 2 : foerste >= 0xC0 ? 1 : 0;
    unsigned kode = foerste & (0x3F >> efterfoelgende);
    for (; efterfoelgende > 0 && erFortsaettelse(kilde_->sgetc()); --efterfoelgende) {
      kode = (kode << 6) | (static_cast<unsigned char>(kilde_->sbumpc()) & 0x3F);
    }
    const bool hel = efterfoelgende == 0 && foerste >= 0xC0;
    return hel && kode >= 0x80 && kode <= 0xFF ? static_cast<char>(kode) : '?';
  }
  static bool erFortsaettelse(int_type tegn) {
    if (traits_type::eq_int_type(tegn, traits_type::eof())) return false;
    return (static_cast<unsigned char>(traits_type::to_char_type(tegn)) & 0xC0) == 0x80;
  }
  std::streambuf* kilde_;
  char tegn_ = 0;
};

}  // namespace

void forbered() {
  if (!platform::terminalBrugerUtf8()) return;
  if (terminaler().ud) {
    static Latin1TilUtf8 ud(std::cout.rdbuf());
    std::cout.rdbuf(&ud);
  }
  if (terminaler().ind) {
    static Utf8TilLatin1 ind(std::cin.rdbuf());
    std::cin.rdbuf(&ind);
  }
}

void ryd() {
  if (terminaler().ud) platform::rydSkaerm(std::cout);
}

void pause() {
  if (!terminaler().ind) return;
  std::cout << "Tryk p\xe5 en vilk\xe5rlig tast for at forts\xe6tte . . . " << std::flush;
  platform::ventPaaTast();
  std::cout << std::endl;
}

bool laesLinje(std::string& linje) {
  if (!std::getline(std::cin, linje)) return false;
  if (!linje.empty() && linje.back() == '\r') linje.pop_back();
  return true;
}

void antagIngenTerminal() {
  terminaler() = Terminaler{false, false};
}

}  // namespace konsol
