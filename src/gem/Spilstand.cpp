#include "Spilstand.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "Sha256.h"
#include "Terning.h"
#include "Version.h"

namespace gem {

namespace {

const std::string kHoved = "ruvovud gemt spil";
const std::string kKontrol = "kontrol ";
// An empty slot, and a list of nothing.
constexpr std::string_view kIngenTing = "-";

// A save that cannot be read; the text says why.
struct LaesFejl {
  std::string tekst;
};

// Strings are written as printable ASCII, so that no editor or line-end conversion can change
// them unnoticed: a backslash and every other byte go as \xHH.
void undslip(std::string& ud, std::string_view s) {
  static const char kCifre[] = "0123456789abcdef";
  for (const char c : s) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7f && c != '\\') {
      ud += c;
    } else {
      ud += "\\x";
      ud += kCifre[b >> 4];
      ud += kCifre[b & 0xf];
    }
  }
}

// A name from the save, quoted in a message.
std::string citat(std::string_view s) {
  std::string ud = "'";
  ud += s;
  ud += '\'';
  return ud;
}

int hexCiffer(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Appends the number `v` in decimal.
void skrivTal(std::string& ud, long long v) {
  char cifre[24];
  const auto [slut, fejl] = std::to_chars(cifre, cifre + sizeof cifre, v);
  ud.append(cifre, static_cast<std::size_t>(slut - cifre));
}

// Every item of a world by a short name: its kind and its place in the kind's catalogue, "v3"
// for the fourth weapon, "r", "s" and "t" for armour, shields and plain items.
class TingRegister {
 public:
  explicit TingRegister(const Verden& v) : verden_(v) {}

  // Appends the name of `t`, or "-" for none.
  void skrivNavn(std::string& ud, const Ting* t) {
    if (t == nullptr) {
      ud += kIngenTing;
      return;
    }
    if (koder_.empty()) byg();
    const std::uint64_t kode = koder_.at(t);
    ud += kSlags[kode % 4];
    skrivTal(ud, static_cast<long long>(kode / 4));
  }

  // The item of that name, or nullptr. A place is written without leading zeros or sign.
  Ting* find(std::string_view navn) const {
    if (navn.size() < 2 || (navn[1] == '0' && navn.size() > 2)) return nullptr;
    std::size_t i = 0;
    const char* const tal = navn.data() + 1;
    const auto [slut, fejl] = std::from_chars(tal, navn.data() + navn.size(), i);
    if (fejl != std::errc() || slut != navn.data() + navn.size()) return nullptr;
    switch (navn[0]) {
      case 'v':
        return i < verden_.vaaben().stoerrelse() ? verden_.vaaben()[i] : nullptr;
      case 'r':
        return i < verden_.rustninger().stoerrelse() ? verden_.rustninger()[i] : nullptr;
      case 's':
        return i < verden_.skjolde().stoerrelse() ? verden_.skjolde()[i] : nullptr;
      case 't':
        return i < verden_.ting().size() ? verden_.ting()[i].get() : nullptr;
      default:
        return nullptr;
    }
  }

 private:
  static constexpr std::string_view kSlags = "vrst";

  // Built at the first item written: a save of a world with nothing in it needs none.
  void byg() {
    koder_.reserve(verden_.vaaben().stoerrelse() + verden_.rustninger().stoerrelse() +
                   verden_.skjolde().stoerrelse() + verden_.ting().size());
    tilfoej(0, verden_.vaaben());
    tilfoej(1, verden_.rustninger());
    tilfoej(2, verden_.skjolde());
    for (std::size_t i = 0; i < verden_.ting().size(); ++i) {
      koder_.emplace(verden_.ting()[i].get(), 4 * i + 3);
    }
  }
  template <typename T>
  void tilfoej(std::uint64_t slags, const Katalog<T>& katalog) {
    for (std::size_t i = 0; i < katalog.stoerrelse(); ++i)
      koder_.emplace(katalog[i], 4 * i + slags);
  }

  const Verden& verden_;
  // Place times four plus the kind's number in kSlags.
  std::unordered_map<const Ting*, std::uint64_t> koder_;
};

// --- Writing ---

// The text of a save, written straight into one string: each value goes where it belongs
// without a string of its own.
class Skriver {
 public:
  explicit Skriver(const Verden& v) : ting_(v) {
    // About what a room takes, so that the text seldom moves as it grows.
    tekst_.reserve(256 + 128 * v.rum().stoerrelse());
  }

  void linje(std::string_view noegle, std::string_view vaerdi) {
    tekst_ += noegle;
    tekst_ += ' ';
    tekst_ += vaerdi;
    tekst_ += '\n';
  }
  void linje(std::string_view noegle, long long vaerdi) {
    tekst_ += noegle;
    tekst_ += ' ';
    skrivTal(tekst_, vaerdi);
    tekst_ += '\n';
  }

  void spiller(const Spiller::Gemt& g) {
    tekst_ += "spiller";
    tal(" erfaring=", g.erfaring);
    tal(" mod=", g.mod);
    tal(" maxmod=", g.maxMod);
    sidste(" navn=", g.navn);
    vaesen(g);
  }

  void rum(std::size_t nr, const Felt::Gemt& g) {
    tekst_ += "rum";
    tal(" nr=", static_cast<long long>(nr));
    tal(" tik=", g.tik);
    tekst_ += " ting=";
    if (g.ting.empty()) tekst_ += kIngenTing;
    for (std::size_t i = 0; i < g.ting.size(); ++i) {
      if (i > 0) tekst_ += ',';
      ting_.skrivNavn(tekst_, g.ting[i]);
    }
    tekst_ += " personer=";
    if (g.personer.empty()) tekst_ += kIngenTing;
    for (std::size_t i = 0; i < g.personer.size(); ++i) {
      if (i > 0) tekst_ += ',';
      tekst_ += g.personer[i].faerdigMedDig ? '1' : '0';
    }
    tekst_ += '\n';
    for (const Vaesen::Gemt& m : g.monstre) vaesen(m);
  }

  std::string afslut() {
    const std::string sum = sha256(tekst_);
    tekst_ += kKontrol;
    tekst_ += sum;
    tekst_ += '\n';
    return std::move(tekst_);
  }

 private:
  void tal(std::string_view foran, long long v) {
    tekst_ += foran;
    skrivTal(tekst_, v);
  }
  // The last value of a line: a string, which may hold blanks.
  void sidste(std::string_view foran, std::string_view s) {
    tekst_ += foran;
    undslip(tekst_, s);
    tekst_ += '\n';
  }
  void ting(std::string_view foran, const Ting* t) {
    tekst_ += foran;
    ting_.skrivNavn(tekst_, t);
  }

  void vaesen(const Vaesen::Gemt& g) {
    tekst_ += "vaesen";
    tal(" niveau=", g.niveau);
    tal(" liv=", g.liv);
    tal(" maxliv=", g.maxLiv);
    tal(" thac0=", g.thaco);
    tal(" angreb=", g.antalAngreb);
    tal(" ac=", g.baseAc);
    tal(" terninger=", g.livsTerninger);
    tal(" plusliv=", g.plusTilLiv);
    tal(" ep=", g.ePVaerdi);
    tal(" skademin=", g.uVMinSkade);
    tal(" skademax=", g.uVMaxSkade);
    tal(" tik=", g.tik);
    ting(" hoejre=", g.hoejre);
    ting(" krop=", g.krop);
    ting(" venstre=", g.venstre);
    sidste(" art=", g.art);
  }

  TingRegister ting_;
  std::string tekst_;
};

// --- Reading ---

// The lines of a save's body, taken one at a time from the front, each named by its first word.
class Linjer {
 public:
  explicit Linjer(std::string_view krop) : rest_(krop) {}

  bool flere() const { return !rest_.empty(); }
  bool naesteEr(std::string_view noegle) const {
    return flere() && rest_.substr(0, noegle.size() + 1) == std::string(noegle) + " ";
  }

  // The next line, which must be named `noegle`; returns what follows the name and a blank.
  std::string_view naeste(std::string_view noegle) {
    if (!flere()) fejl("linjen " + citat(noegle) + " mangler", nummer_ + 1);
    const std::size_t slut = std::min(rest_.find('\n'), rest_.size());
    const std::string_view linje = rest_.substr(0, slut);
    rest_.remove_prefix(std::min(slut + 1, rest_.size()));
    ++nummer_;
    for (const char c : linje) {
      if (c < 0x20 || c > 0x7e) fejl("ulovligt tegn i linjen");
    }
    const std::size_t blank = linje.find(' ');
    if (linje.substr(0, blank) != noegle || blank == std::string_view::npos) {
      fejl("her skulle linjen " + citat(noegle) + " staa");
    }
    return linje.substr(blank + 1);
  }

  // The reason, on the line last taken.
  [[noreturn]] void fejl(const std::string& hvad) const { fejl(hvad, nummer_); }
  // The first line of the file is line 1, and the body starts on the file's first line.
  [[noreturn]] static void fejl(const std::string& hvad, std::size_t linje) {
    throw LaesFejl{"linje " + std::to_string(linje) + ": " + hvad};
  }

 private:
  std::string_view rest_;
  std::size_t nummer_ = 0;
};

// A number from min to max; anything else, a value out of range too, is refused.
long long tal(const Linjer& linjer, std::string_view hvad, std::string_view tekst, long long min,
              long long max) {
  long long v = 0;
  const auto [slut, fejl] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), v);
  if (fejl != std::errc() || slut != tekst.data() + tekst.size() || tekst.empty() || v < min ||
      v > max) {
    linjer.fejl(citat(hvad) + " skal vaere et tal fra " + std::to_string(min) + " til " +
                std::to_string(max) + ", ikke " + citat(tekst.substr(0, 20)));
  }
  return v;
}

// A line's values, each written "noegle=vaerdi" and parted by one blank, taken in the order they
// are written; the last value runs to the end of the line, so it may hold blanks.
class Felter {
 public:
  Felter(Linjer& linjer, std::string_view rest) : linjer_(linjer), rest_(rest) {}

  // The next value, which must be named `noegle`.
  std::string_view vaerdi(std::string_view noegle) {
    std::string_view v = navngivet(noegle);
    const std::size_t blank = v.find(' ');
    if (blank == std::string_view::npos) {
      linjer_.fejl("linjen slutter efter " + citat(std::string(noegle) + "="));
    }
    rest_.remove_prefix(blank + 1);
    return v.substr(0, blank);
  }
  // The last value of the line, named `noegle`.
  std::string_view sidste(std::string_view noegle) {
    const std::string_view v = navngivet(noegle);
    rest_ = {};
    return v;
  }

  int heltal(std::string_view noegle, long long min = INT_MIN, long long max = INT_MAX) {
    return static_cast<int>(tal(linjer_, noegle, vaerdi(noegle), min, max));
  }

  // The last value of the line, as it was before it was written as printable ASCII.
  std::string streng(std::string_view noegle) {
    const std::string_view s = sidste(noegle);
    std::string ud;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] != '\\') {
        ud += s[i];
        continue;
      }
      const int hoej = i + 3 < s.size() && s[i + 1] == 'x' ? hexCiffer(s[i + 2]) : -1;
      const int lav = hoej >= 0 ? hexCiffer(s[i + 3]) : -1;
      if (lav < 0) linjer_.fejl(citat(noegle) + " har et ugyldigt \\-tegn");
      ud += static_cast<char>(hoej * 16 + lav);
      i += 3;
    }
    return ud;
  }

 private:
  // The rest of the line after "noegle=", which must come next.
  std::string_view navngivet(std::string_view noegle) {
    if (rest_.size() <= noegle.size() || rest_.substr(0, noegle.size()) != noegle ||
        rest_[noegle.size()] != '=') {
      linjer_.fejl(citat(std::string(noegle) + "=") + " mangler");
    }
    rest_.remove_prefix(noegle.size() + 1);
    return rest_;
  }

  Linjer& linjer_;
  std::string_view rest_;
};

// Hands each part of a list written "a,b,c" to `del`; "-" is a list of none.
template <typename Del>
void hverDel(std::string_view liste, Del del) {
  if (liste == kIngenTing) return;
  while (true) {
    const std::size_t komma = liste.find(',');
    del(liste.substr(0, komma));
    if (komma == std::string_view::npos) return;
    liste.remove_prefix(komma + 1);
  }
}

// Reads the head up to the world's digest, which it returns. The version of the game that wrote
// the save is for the reader of the file only: a save of the same format from any version loads,
// as do those written before the version was named.
std::string_view hovedetsVerden(Linjer& linjer) {
  linjer.naeste("ruvovud");
  linjer.naeste("format");
  if (linjer.naesteEr("version")) linjer.naeste("version");
  return linjer.naeste("verden");
}

class Laeser {
 public:
  Laeser(std::string_view krop, const Verden& verden)
      : linjer_(krop), verden_(verden), ting_(verden) {}

  Spilstand laes() {
    // The head was checked with the frame.
    hovedetsVerden(linjer_);
    Spilstand s;
    if (linjer_.naesteEr("spil")) s.identitet = identitet();
    const std::size_t antalRum = verden_.rum().stoerrelse();
    s.levende = tal(linjer_, "levende", linjer_.naeste("levende"), 0, 1) == 1;
    s.verden.spawnkontrol = static_cast<int>(
        tal(linjer_, "verdensur", linjer_.naeste("verdensur"), 1, Verden::kTikMellemSpawn));
    s.verden.aktueltRum =
        static_cast<std::size_t>(tal(linjer_, "aktuelt-rum", linjer_.naeste("aktuelt-rum"), 0,
                                     static_cast<long long>(antalRum) - 1));
    s.terning = std::string(linjer_.naeste("terning"));
    if (!Terningmotor::erTilstand(s.terning)) linjer_.fejl("terningens tilstand kan ikke bruges");
    s.spiller = spiller();
    for (std::size_t nr = 0; nr < antalRum; ++nr) s.verden.rum.push_back(rum(nr));
    if (linjer_.flere())
      linjer_.fejl("der staar mere end verdenens " + std::to_string(antalRum) + " rum");
    return s;
  }

 private:
  // Written since games had identities; a save without them is read as before.
  Identitet identitet() {
    Identitet id;
    id.spil = std::string(linjer_.naeste("spil"));
    if (id.spil.size() != 32 || !erHex(id.spil)) linjer_.fejl("spillets identitet kan ikke bruges");
    id.revision = tal(linjer_, "revision", linjer_.naeste("revision"), 1, LLONG_MAX);
    id.foelger = std::string(linjer_.naeste("foelger"));
    if (id.foelger != kIngenTing && (id.foelger.size() != 64 || !erHex(id.foelger))) {
      linjer_.fejl("'foelger' skal vaere et aftryk eller '-'");
    }
    return id;
  }

  static bool erHex(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return hexCiffer(c) >= 0; });
  }

  Spiller::Gemt spiller() {
    Felter f(linjer_, linjer_.naeste("spiller"));
    Spiller::Gemt g;
    g.erfaring = f.heltal("erfaring");
    g.mod = f.heltal("mod");
    g.maxMod = f.heltal("maxmod");
    g.navn = f.streng("navn");
    static_cast<Vaesen::Gemt&>(g) = vaesen();
    // The level indexes the level table.
    if (g.niveau < 1 || g.niveau >= Spiller::kRaekker) {
      linjer_.fejl("spillerens niveau skal vaere fra 1 til " +
                   std::to_string(Spiller::kRaekker - 1));
    }
    return g;
  }

  Vaesen::Gemt vaesen() {
    Felter f(linjer_, linjer_.naeste("vaesen"));
    Vaesen::Gemt g;
    g.niveau = f.heltal("niveau");
    g.liv = f.heltal("liv");
    g.maxLiv = f.heltal("maxliv");
    g.thaco = f.heltal("thac0");
    g.antalAngreb = f.heltal("angreb");
    g.baseAc = f.heltal("ac");
    g.livsTerninger = f.heltal("terninger");
    g.plusTilLiv = f.heltal("plusliv");
    g.ePVaerdi = f.heltal("ep");
    g.uVMinSkade = f.heltal("skademin");
    g.uVMaxSkade = f.heltal("skademax");
    g.tik = f.heltal("tik", 0);
    g.hoejre = udstyr(f, "hoejre", Ting::kVaaben);
    g.krop = udstyr(f, "krop", Ting::kRustning);
    g.venstre = udstyr(f, "venstre", Ting::kSkjold);
    g.art = f.streng("art");
    return g;
  }

  // The item in a slot, which only ever holds its own kind of item; nullptr for an empty slot.
  Ting* udstyr(Felter& f, std::string_view slot, int type) {
    const std::string_view navn = f.vaerdi(slot);
    if (navn == kIngenTing) return nullptr;
    Ting* t = ting(navn);
    if (t->hentType() != type) linjer_.fejl(citat(navn) + " passer ikke i " + std::string(slot));
    return t;
  }

  Ting* ting(std::string_view navn) {
    Ting* t = ting_.find(navn);
    if (t == nullptr) linjer_.fejl("verden har ingen ting " + citat(navn));
    return t;
  }

  Felt::Gemt rum(std::size_t nr) {
    Felter f(linjer_, linjer_.naeste("rum"));
    if (static_cast<std::size_t>(f.heltal("nr", 0)) != nr) {
      linjer_.fejl("her skulle rum nr " + std::to_string(nr) + " staa");
    }
    Felt::Gemt g;
    g.tik = f.heltal("tik", 0);
    hverDel(f.vaerdi("ting"), [&](std::string_view navn) { g.ting.push_back(ting(navn)); });
    hverDel(f.sidste("personer"), [&](std::string_view p) {
      g.personer.push_back({tal(linjer_, "personer", p, 0, 1) == 1});
    });
    if (g.personer.size() != verden_.rum()[nr]->antalPersoner()) {
      linjer_.fejl("rummet har " + std::to_string(verden_.rum()[nr]->antalPersoner()) +
                   " personer, ikke " + std::to_string(g.personer.size()));
    }
    while (linjer_.naesteEr("vaesen")) g.monstre.push_back(vaesen());
    return g;
  }

  Linjer linjer_;
  const Verden& verden_;
  TingRegister ting_;
};

// The save without its check line, when its frame is whole: the head, the format, the check line
// over the rest, and the world it belongs to. Throws the reason when any of them fails.
std::string_view tjekRamme(std::string_view tekst, const std::string& digest) {
  const std::string formatLinje = "format ";
  if (tekst.substr(0, kHoved.size() + 1) != kHoved + "\n") {
    throw LaesFejl{"filen er ikke et gemt spil"};
  }
  std::string_view rest = tekst.substr(kHoved.size() + 1);
  const std::size_t slut = rest.find('\n');
  if (rest.substr(0, formatLinje.size()) != formatLinje || slut == std::string_view::npos) {
    throw LaesFejl{"linje 2: formatet mangler"};
  }
  const std::string_view format = rest.substr(formatLinje.size(), slut - formatLinje.size());
  if (format != std::to_string(kFormat)) {
    throw LaesFejl{"filen er gemt i formatet " + citat(format.substr(0, 20)) +
                   ", men dette spil kan kun hente format " + std::to_string(kFormat)};
  }

  const std::size_t kontrol = tekst.rfind("\n" + kKontrol);
  if (tekst.empty() || tekst.back() != '\n' || kontrol == std::string_view::npos) {
    throw LaesFejl{"filen er afkortet: kontrollinjen til sidst mangler"};
  }
  const std::string_view krop = tekst.substr(0, kontrol + 1);
  const std::string_view sum =
      tekst.substr(kontrol + 1 + kKontrol.size(), tekst.size() - kontrol - 2 - kKontrol.size());
  if (sum != sha256(krop)) {
    throw LaesFejl{"filen er beskadiget eller rettet: kontrolsummen passer ikke til indholdet"};
  }

  Linjer hoved(krop);
  if (hovedetsVerden(hoved) != digest) {
    throw LaesFejl{
        "filen hoerer til en anden verden: datafilerne er ikke dem, spillet blev gemt med"};
  }
  return krop;
}

}  // namespace

void saetStand(const Spilstand& stand, Verden& verden, Spiller& spiller, bool& levende) {
  verden.terninger().genopret(stand.terning);
  verden.genopret(stand.verden);
  spiller.genopret(stand.spiller);
  levende = stand.levende;
}

std::string skriv(const Verden& verden, const Spiller& spiller, bool levende,
                  const std::string& digest, const Identitet* identitet) {
  Skriver s(verden);
  s.linje("ruvovud", "gemt spil");
  s.linje("format", kFormat);
  s.linje("version", std::string(version::kNummer));
  s.linje("verden", digest);
  if (identitet != nullptr) {
    s.linje("spil", identitet->spil);
    s.linje("revision", identitet->revision);
    s.linje("foelger", identitet->foelger);
  }
  s.linje("levende", levende ? 1 : 0);
  s.linje("verdensur", verden.hentSpawnkontrol());
  const Felt* aktuelt = verden.aktuelleFelt();
  s.linje("aktuelt-rum", aktuelt != nullptr ? aktuelt->nummer() : 0);
  s.linje("terning", verden.terninger().tilstand());
  s.spiller(spiller.gem());
  // Room by room from the world itself: the game is never copied whole on its way to the text.
  for (std::size_t nr = 0; nr < verden.rum().stoerrelse(); ++nr) s.rum(nr, verden.rum()[nr]->gem());
  return s.afslut();
}

Aendringsmaerke maerke(const Verden& verden, const Spiller& spiller, bool levende) {
  // Every line skriv writes before the rooms, and the rooms.
  return {levende,
          verden.hentSpawnkontrol(),
          verden.aktuelleFelt(),
          verden.terninger().tilstand(),
          spiller.gem(),
          verden.rumRevision()};
}

std::string udenIdentitet(std::string_view tekst) {
  std::string ud;
  ud.reserve(tekst.size());
  while (!tekst.empty()) {
    const std::size_t slut = std::min(tekst.find('\n'), tekst.size() - 1) + 1;
    const std::string_view linje = tekst.substr(0, slut);
    const bool udelades = linje.starts_with("spil ") || linje.starts_with("revision ") ||
                          linje.starts_with("foelger ") || linje.starts_with(kKontrol) ||
                          linje.starts_with("version ");
    if (!udelades) ud += linje;
    tekst.remove_prefix(slut);
  }
  return ud;
}

Laesning laes(std::string_view tekst, const Verden& verden, const std::string& digest) {
  try {
    return {Laeser(tjekRamme(tekst, digest), verden).laes(), "", ""};
  } catch (const LaesFejl& f) {
    return {std::nullopt, f.tekst, ""};
  }
}

}  // namespace gem
