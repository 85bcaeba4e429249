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
std::string undslip(std::string_view s) {
  static const char kCifre[] = "0123456789abcdef";
  std::string ud;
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
  return ud;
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

// Knows every item of a world by a short name: its kind and its place in the kind's catalogue,
// "v3" for the fourth weapon, "r", "s" and "t" for armour, shields and plain items.
class TingRegister {
 public:
  explicit TingRegister(const Verden& v) {
    tilfoej('v', v.vaaben());
    tilfoej('r', v.rustninger());
    tilfoej('s', v.skjolde());
    for (std::size_t i = 0; i < v.ting().size(); ++i) tilfoej('t', i, v.ting()[i].get());
  }

  std::string navn(const Ting* t) const {
    if (t == nullptr) return std::string(kIngenTing);
    return navne_.at(t);
  }
  // The item of that name, or nullptr.
  Ting* find(std::string_view navn) const {
    const auto plads = ting_.find(std::string(navn));
    return plads == ting_.end() ? nullptr : plads->second;
  }

 private:
  template <typename T>
  void tilfoej(char slags, const Katalog<T>& katalog) {
    for (std::size_t i = 0; i < katalog.stoerrelse(); ++i) tilfoej(slags, i, katalog[i]);
  }
  void tilfoej(char slags, std::size_t i, Ting* t) {
    const std::string navn = slags + std::to_string(i);
    navne_.emplace(t, navn);
    ting_.emplace(navn, t);
  }

  std::unordered_map<const Ting*, std::string> navne_;
  std::unordered_map<std::string, Ting*> ting_;
};

// --- Writing ---

class Skriver {
 public:
  explicit Skriver(const Verden& v) : ting_(v) {}

  void linje(const std::string& noegle, const std::string& vaerdi) {
    tekst_ += noegle + " " + vaerdi + "\n";
  }

  void vaesen(const Vaesen::Gemt& g) {
    linje("vaesen", "niveau=" + tal(g.niveau) + " liv=" + tal(g.liv) + " maxliv=" + tal(g.maxLiv) +
                        " thac0=" + tal(g.thaco) + " angreb=" + tal(g.antalAngreb) +
                        " ac=" + tal(g.baseAc) + " terninger=" + tal(g.livsTerninger) +
                        " plusliv=" + tal(g.plusTilLiv) + " ep=" + tal(g.ePVaerdi) +
                        " skademin=" + tal(g.uVMinSkade) + " skademax=" + tal(g.uVMaxSkade) +
                        " tik=" + tal(g.tik) + " hoejre=" + ting_.navn(g.hoejre) +
                        " krop=" + ting_.navn(g.krop) + " venstre=" + ting_.navn(g.venstre) +
                        " art=" + undslip(g.art));
  }

  void rum(std::size_t nr, const Felt::Gemt& g) {
    std::vector<std::string> ting;
    for (const Ting* t : g.ting) ting.push_back(ting_.navn(t));
    std::vector<std::string> personer;
    for (const Npc::Gemt& p : g.personer) personer.push_back(p.faerdigMedDig ? "1" : "0");
    linje("rum", "nr=" + std::to_string(nr) + " tik=" + tal(g.tik) + " ting=" + liste(ting) +
                     " personer=" + liste(personer));
    for (const Vaesen::Gemt& m : g.monstre) vaesen(m);
  }

  std::string afslut() { return tekst_ + kKontrol + sha256(tekst_) + "\n"; }

 private:
  static std::string tal(int i) { return std::to_string(i); }
  static std::string liste(const std::vector<std::string>& dele) {
    if (dele.empty()) return std::string(kIngenTing);
    std::string ud = dele.front();
    for (std::size_t i = 1; i < dele.size(); ++i) ud += "," + dele[i];
    return ud;
  }

  TingRegister ting_;
  std::string tekst_;
};

// --- Reading ---

// The lines of a save's body, taken one at a time, each named by its first word.
class Linjer {
 public:
  explicit Linjer(std::string_view krop) {
    for (std::size_t start = 0; start < krop.size();) {
      const std::size_t slut = std::min(krop.find('\n', start), krop.size());
      linjer_.push_back(krop.substr(start, slut - start));
      start = slut + 1;
    }
  }

  bool flere() const { return i_ < linjer_.size(); }
  bool naesteEr(std::string_view noegle) const {
    return flere() && linjer_[i_].substr(0, linjer_[i_].find(' ')) == noegle;
  }

  // The next line, which must be named `noegle`; returns what follows the name and a blank.
  std::string_view naeste(std::string_view noegle) {
    if (!flere()) fejl("linjen " + citat(noegle) + " mangler", linjer_.size() + 1);
    const std::string_view linje = linjer_[i_++];
    for (const char c : linje) {
      if (c < 0x20 || c > 0x7e) fejl("ulovligt tegn i linjen");
    }
    const std::size_t blank = linje.find(' ');
    if (linje.substr(0, blank) != noegle || blank == std::string_view::npos) {
      fejl("her skulle linjen " + citat(noegle) + " staa");
    }
    return linje.substr(blank + 1);
  }

  [[noreturn]] void fejl(const std::string& hvad) const { fejl(hvad, i_); }
  // The first line of the file is line 1, and the body starts on the file's first line.
  [[noreturn]] static void fejl(const std::string& hvad, std::size_t linje) {
    throw LaesFejl{"linje " + std::to_string(linje) + ": " + hvad};
  }

 private:
  std::vector<std::string_view> linjer_;
  std::size_t i_ = 0;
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

// A line's values in the order of `noegler`, each written "noegle=vaerdi" and parted by one blank;
// the last value runs to the end of the line, so it may hold blanks.
class Felter {
 public:
  Felter(Linjer& linjer, std::string_view rest, std::initializer_list<std::string_view> noegler)
      : linjer_(linjer) {
    std::size_t i = 0;
    for (const std::string_view noegle : noegler) {
      const bool sidste = ++i == noegler.size();
      if (rest.substr(0, noegle.size() + 1) != std::string(noegle) + "=") {
        linjer_.fejl(citat(std::string(noegle) + "=") + " mangler");
      }
      rest.remove_prefix(noegle.size() + 1);
      const std::size_t blank = sidste ? std::string_view::npos : rest.find(' ');
      if (!sidste && blank == std::string_view::npos) {
        linjer_.fejl("linjen slutter foer " + citat(std::string(*(noegler.begin() + i)) + "="));
      }
      vaerdier_.emplace(noegle, rest.substr(0, blank));
      if (!sidste) rest.remove_prefix(blank + 1);
    }
  }

  int heltal(std::string_view noegle, long long min = INT_MIN, long long max = INT_MAX) const {
    return static_cast<int>(tal(linjer_, noegle, vaerdi(noegle), min, max));
  }
  std::string_view vaerdi(std::string_view noegle) const {
    return vaerdier_.at(std::string(noegle));
  }

  std::string streng(std::string_view noegle) const {
    const std::string_view s = vaerdi(noegle);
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
  Linjer& linjer_;
  std::unordered_map<std::string, std::string_view> vaerdier_;
};

// The parts of a list written "a,b,c", or "-" for none.
std::vector<std::string_view> dele(std::string_view liste) {
  std::vector<std::string_view> ud;
  if (liste == kIngenTing) return ud;
  while (true) {
    const std::size_t komma = liste.find(',');
    ud.push_back(liste.substr(0, komma));
    if (komma == std::string_view::npos) return ud;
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
    const std::size_t antalRum = verden_.rum().stoerrelse();
    s.levende = tal(linjer_, "levende", linjer_.naeste("levende"), 0, 1) == 1;
    s.verden.spawnkontrol = static_cast<int>(
        tal(linjer_, "verdensur", linjer_.naeste("verdensur"), 1, Verden::kTikMellemSpawn));
    s.verden.aktueltRum =
        static_cast<std::size_t>(tal(linjer_, "aktuelt-rum", linjer_.naeste("aktuelt-rum"), 0,
                                     static_cast<long long>(antalRum) - 1));
    s.terning = std::string(linjer_.naeste("terning"));
    if (!Terning::erTilstand(s.terning)) linjer_.fejl("terningens tilstand kan ikke bruges");
    s.spiller = spiller();
    for (std::size_t nr = 0; nr < antalRum; ++nr) s.verden.rum.push_back(rum(nr));
    if (linjer_.flere())
      linjer_.fejl("der staar mere end verdenens " + std::to_string(antalRum) + " rum");
    return s;
  }

 private:
  Spiller::Gemt spiller() {
    const Felter f(linjer_, linjer_.naeste("spiller"), {"erfaring", "mod", "maxmod", "navn"});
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
    const Felter f(linjer_, linjer_.naeste("vaesen"),
                   {"niveau", "liv", "maxliv", "thac0", "angreb", "ac", "terninger", "plusliv",
                    "ep", "skademin", "skademax", "tik", "hoejre", "krop", "venstre", "art"});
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
  Ting* udstyr(const Felter& f, std::string_view slot, int type) {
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
    const Felter f(linjer_, linjer_.naeste("rum"), {"nr", "tik", "ting", "personer"});
    if (static_cast<std::size_t>(f.heltal("nr", 0)) != nr) {
      linjer_.fejl("her skulle rum nr " + std::to_string(nr) + " staa");
    }
    Felt::Gemt g;
    g.tik = f.heltal("tik", 0);
    for (const std::string_view navn : dele(f.vaerdi("ting"))) g.ting.push_back(ting(navn));
    for (const std::string_view p : dele(f.vaerdi("personer"))) {
      g.personer.push_back({tal(linjer_, "personer", p, 0, 1) == 1});
    }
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

Spilstand tagStand(const Verden& verden, const Spiller& spiller, bool levende) {
  return {verden.gem(), spiller.gem(), levende, Terning::gemTilstand()};
}

void saetStand(const Spilstand& stand, Verden& verden, Spiller& spiller, bool& levende) {
  Terning::genopretTilstand(stand.terning);
  verden.genopret(stand.verden);
  spiller.genopret(stand.spiller);
  levende = stand.levende;
}

std::string skriv(const Spilstand& stand, const Verden& verden, const std::string& digest) {
  Skriver s(verden);
  s.linje("ruvovud", "gemt spil");
  s.linje("format", std::to_string(kFormat));
  s.linje("version", std::string(version::kNummer));
  s.linje("verden", digest);
  s.linje("levende", stand.levende ? "1" : "0");
  s.linje("verdensur", std::to_string(stand.verden.spawnkontrol));
  s.linje("aktuelt-rum", std::to_string(stand.verden.aktueltRum));
  s.linje("terning", stand.terning);
  const Spiller::Gemt& sp = stand.spiller;
  s.linje("spiller", "erfaring=" + std::to_string(sp.erfaring) + " mod=" + std::to_string(sp.mod) +
                         " maxmod=" + std::to_string(sp.maxMod) + " navn=" + undslip(sp.navn));
  s.vaesen(sp);
  for (std::size_t nr = 0; nr < stand.verden.rum.size(); ++nr) s.rum(nr, stand.verden.rum[nr]);
  return s.afslut();
}

Laesning laes(std::string_view tekst, const Verden& verden, const std::string& digest) {
  try {
    return {Laeser(tjekRamme(tekst, digest), verden).laes(), ""};
  } catch (const LaesFejl& f) {
    return {std::nullopt, f.tekst};
  }
}

}  // namespace gem
