#include "Udbakke.h"

#include <emscripten.h>

#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "Opsamler.h"
#include "Rammer.h"

// The page's half is web/spil/forbindelse.js: `udgave` is the JSON array, `laengde` bytes of
// Latin-1.
EM_JS(void, sidensUdgave, (const char* udgave, int laengde),
      { Module.vaert.udgaveInd(udgave, laengde); });
EM_JS(int, sidensKolonner, (), { return Module.vaert.kolonner(); });
EM_JS(int, sidensRaekker, (), { return Module.vaert.raekker(); });

namespace konsol::udbakke {

namespace {

// `tekst` as a JSON string: Latin-1 stays Latin-1, a control character is escaped.
void somJson(std::string& ud, std::string_view tekst) {
  static constexpr char kHex[] = "0123456789abcdef";
  ud += '"';
  for (const char tegn : tekst) {
    const auto byte = static_cast<unsigned char>(tegn);
    if (tegn == '"' || tegn == '\\') {
      ud += '\\';
      ud += tegn;
    } else if (byte < 0x20) {
      ud += "\\u00";
      ud += kHex[byte >> 4];
      ud += kHex[byte & 0xf];
    } else {
      ud += tegn;
    }
  }
  ud += '"';
}

void felt(std::string& ud, std::string_view navn, std::string_view tekst) {
  if (ud.back() != '{') ud += ',';
  somJson(ud, navn);
  ud += ':';
  somJson(ud, tekst);
}

// A box's rows, each in its parts (konsol/Rammer.h); the parts a row lacks are left out.
std::string boksraekker(std::string_view tekst) {
  std::string ud = "[";
  std::size_t start = 0;
  for (std::size_t slut = tekst.find('\n'); start < tekst.size();
       start = slut + 1, slut = tekst.find('\n', start)) {
    if (slut == std::string_view::npos) slut = tekst.size();
    const Boksraekke r = iDele(tekst.substr(start, slut - start));
    if (ud.size() > 1) ud += ',';
    ud += '{';
    for (const auto& [navn, del] : {std::pair{"ramme", r.ramme},
                                    {"venstre", r.venstre},
                                    {"titel", r.titel},
                                    {"indhold", r.indhold},
                                    {"hoejre", r.hoejre}}) {
      if (!del.empty()) felt(ud, navn, del);
    }
    ud += '}';
  }
  return ud + "]";
}

// The piece the console's bytes belong to while it is told.
struct Stykke {
  std::string art;
  std::string tekst;
  bool boks = false;
};

class Udbakke {
 public:
  // The console's bytes, as the terminal shows them.
  void skaerm(std::string_view bytes) { skaerm_.append(bytes); }

  void begynd(Stykke stykke) {
    slut();
    stykke_ = std::move(stykke);
  }
  // The piece begun, with the console's bytes only where they are not its text; or the bytes
  // alone.
  void slut() {
    if (stykke_) {
      aabn();
      felt(json_, "art", stykke_->art);
      if (stykke_->boks) {
        json_ += ",\"raekker\":" + boksraekker(stykke_->tekst);
      } else {
        felt(json_, "tekst", stykke_->tekst);
      }
      if (skaerm_ != stykke_->tekst) felt(json_, "skaerm", skaerm_);
      json_ += '}';
    } else if (!skaerm_.empty()) {
      aabn();
      felt(json_, "skaerm", skaerm_);
      json_ += '}';
    }
    stykke_.reset();
    skaerm_.clear();
  }
  // A record of its own, its fields name and text after each other.
  void post(std::initializer_list<std::string_view> felter) {
    slut();
    aabn();
    for (auto it = felter.begin(); it != felter.end(); it += 2) felt(json_, *it, *(it + 1));
    json_ += '}';
  }
  void send() {
    slut();
    if (json_.empty()) return;
    json_ += ']';
    sidensUdgave(json_.data(), static_cast<int>(json_.size()));
    json_.clear();
  }

 private:
  void aabn() { json_ += json_.empty() ? "[{" : ",{"; }

  std::string json_;
  std::string skaerm_;
  std::optional<Stykke> stykke_;
};

// Never destroyed, as the standard streams it lies beneath are flushed to the very end.
Udbakke& udbakken() {
  static Udbakke& u = *new Udbakke;
  return u;
}

// The game's standard output and error, into the outbox instead of a call to the page for each
// byte: what the console writes, and what the game has to say beside its text.
class Udgang : public Opsamler {
 public:
  explicit Udgang(bool fejl) : fejl_(fejl) {}

 protected:
  int sync() override {
    const std::string venter = tagSamlet();
    if (venter.empty()) return 0;
    if (fejl_) {
      udbakken().post({"art", "fejl", "tekst", venter});
    } else {
      udbakken().skaerm(venter);
    }
    return 0;
  }

 private:
  bool fejl_;
};

// From before main the page's game writes nowhere else: the console, which wraps standard output
// as it prepares, finds the outbox beneath it. However the program ends (main returns, the game
// is over), what is left goes to the page. Like the outbox, never destroyed.
const bool omstillet = [] {
  std::cout.rdbuf(new Udgang(false));
  std::cerr.rdbuf(new Udgang(true));
  std::atexit(send);
  return true;
}();

struct Stoerrelse {
  int kolonner;
  int raekker;
};
std::optional<Stoerrelse> stoerrelse;

// Until the player first answers, the page is asked once for its size.
const Stoerrelse& givetStoerrelse() {
  if (!stoerrelse) stoerrelse = Stoerrelse{sidensKolonner(), sidensRaekker()};
  return *stoerrelse;
}

}  // namespace

void stykkeBegynder(std::string_view art, std::string_view tekst) {
  udbakken().begynd({std::string(art), std::string(tekst)});
}

void boksBegynder(std::string_view tekst) {
  udbakken().begynd({"boks", std::string(tekst), true});
}

void stykketSlut() {
  udbakken().slut();
}

void layout(std::string_view art) {
  udbakken().post({"art", art});
}

void ventPaaTast() {
  udbakken().post({"vent", "tast"});
}

void ventPaaLinje(std::string_view art, std::string_view prompt) {
  udbakken().post({"vent", "linje", "art", art, "prompt", prompt});
}

void send() {
  std::cout.flush();
  std::cerr.flush();
  udbakken().send();
}

void saetStoerrelse(int kolonner, int raekker) {
  stoerrelse = Stoerrelse{kolonner, raekker};
}

int kolonner() {
  return givetStoerrelse().kolonner;
}

int raekker() {
  return givetStoerrelse().raekker;
}

}  // namespace konsol::udbakke
