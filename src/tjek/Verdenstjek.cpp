#include "Verdenstjek.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <system_error>
#include <tuple>
#include <utility>

#include "Aarsager.h"
#include "Datafil.h"
#include "Datakilde.h"
#include "Felt.h"
#include "Filformater.h"
#include "Filkodning.h"
#include "Indledning.h"
#include "Rapport.h"
#include "Tal.h"
#include "Tegnsaet.h"
#include "Terning.h"
#include "Udgangsstatus.h"
#include "Verden.h"
#include "Verdensoversigt.h"
#include "fortaeller/Manuskript.h"

namespace tjek {

namespace {

namespace fs = std::filesystem;

std::string talTekst(long long i) {
  return std::to_string(i);
}

// A piece of a data file quoted in a message, cut when long.
std::string citat(std::string_view tekst) {
  constexpr std::size_t kHoejst = 40;
  const bool lang = tekst.size() > kHoejst;
  return "\"" + std::string(tekst.substr(0, kHoejst)) + (lang ? "...\"" : "\"");
}

std::string hex(unsigned char b) {
  char tekst[8];
  std::snprintf(tekst, sizeof tekst, "0x%02X", b);
  return tekst;
}

std::string_view udenCr(std::string_view linje) {
  if (!linje.empty() && linje.back() == '\r') linje.remove_suffix(1);
  return linje;
}

// The order the game reads the files in, each file's problems in line order.
bool vorFilorden(const Fund& a, const Fund& b) {
  auto plads = [](const std::string& fil) {
    const auto& formater = filformater();
    return std::find_if(formater.begin(), formater.end(),
                        [&](const Filformat& f) { return fil == f.navn; }) -
           formater.begin();
  };
  return std::pair(plads(a.fil), a.linje) < std::pair(plads(b.fil), b.linje);
}

// What an empty catalogue means for the world, when something needs its records.
std::string somTomt(Katalogart katalog) {
  if (katalog == Katalogart::monster) {
    return "filen er tom, s\xe5 verdenen har ingen monstre: ingen st\xe5r i rummene, ingen "
           "vandrer, "
           "og ingen person st\xe5r med sin opgave";
  }
  return "filen er tom, men resten af verdenen regner med den";
}

// Collects the problems, the readers' reports among them, each with the problem it follows
// from, if any. Each is told in the game's Latin-1, our words and the names from the files alike,
// and kept in UTF-8.
class Samler : public Rapport {
 public:
  void fejl(const std::string& fil, int linje, const std::string& tekst,
            const Mangel& mangel) override {
    std::optional<std::size_t> aarsag = aarsager_.af(fil, linje, mangel);
    if (!aarsag) aarsag = tomFil(mangel.katalog);
    const std::size_t her = tilfoej(Fund{fil, linje, Alvor::fejl, tekst, {}, {}});
    if (aarsag) aarsag_[her] = *aarsag;
    henvisninger_[{fil, linje, mangel.id}] = her;
  }
  void tilfoej(const std::string& fil, int linje, Alvor alvor, const std::string& tekst) {
    tilfoej(Fund{fil, linje, alvor, tekst, {}, {}});
  }
  // Returns where the problem stands, for what follows from it to join it there.
  std::size_t tilfoej(Fund fund) {
    fund.tekst = konsol::tegnsaet::latin1TilUtf8(fund.tekst);
    fund.foelgeArt = konsol::tegnsaet::latin1TilUtf8(fund.foelgeArt);
    return tilfoejUtf8(std::move(fund));
  }
  // A problem whose text is UTF-8 already: it quotes a character the game's Latin-1 lacks.
  std::size_t tilfoejUtf8(Fund fund) {
    fund_.push_back(std::move(fund));
    return fund_.size() - 1;
  }
  void tilfoejFoelge(std::size_t aarsag, Fund foelge) {
    aarsag_[tilfoej(std::move(foelge))] = aarsag;
  }
  std::size_t antal() const { return fund_.size(); }
  const Fund& sidste() const { return fund_.back(); }
  Aarsager& aarsager() { return aarsager_; }

  // A catalogue's file that stands empty: said only when something needs its records.
  void erTom(Katalogart katalog) { tomme_.push_back(katalog); }
  // The problem that left the catalogue without records, said now if not yet.
  std::optional<std::size_t> tomFil(Katalogart katalog) {
    if (const auto aarsag = aarsager_.tabtFil(katalog)) return aarsag;
    if (std::find(tomme_.begin(), tomme_.end(), katalog) == tomme_.end()) return std::nullopt;
    const std::size_t her =
        tilfoej(Fund{katalogfil(katalog), 0, Alvor::advarsel, somTomt(katalog), {}, {}});
    aarsager_.fil(katalog, her);
    return her;
  }
  // The reader's report of line `linje` of `fil` that names `id`, if there is one.
  std::optional<std::size_t> henvisning(const std::string& fil, int linje, int id) const {
    const auto her = henvisninger_.find({fil, linje, id});
    if (her == henvisninger_.end()) return std::nullopt;
    return her->second;
  }
  // The problem at the root of what problem `i` follows from; `i` itself when it follows from none.
  std::size_t rod(std::size_t i) const {
    for (std::size_t skridt = 0; skridt < fund_.size(); ++skridt) {
      const auto aarsag = aarsag_.find(i);
      if (aarsag == aarsag_.end()) break;
      i = aarsag->second;
    }
    return i;
  }

  // The causes in file order, each with what follows from it under it, also in file order. A
  // cause that brings errors counts as one, whatever it is itself.
  std::vector<Fund> iFilorden() {
    std::vector<std::vector<Fund>> foelger(fund_.size());
    for (std::size_t i = 0; i < fund_.size(); ++i) {
      if (rod(i) != i) foelger[rod(i)].push_back(fund_[i]);
    }
    std::vector<Fund> aarsager;
    for (std::size_t i = 0; i < fund_.size(); ++i) {
      if (rod(i) != i) continue;
      Fund f = std::move(fund_[i]);
      std::stable_sort(foelger[i].begin(), foelger[i].end(), vorFilorden);
      for (Fund& foelge : foelger[i]) {
        if (foelge.alvor == Alvor::fejl) f.alvor = Alvor::fejl;
        f.foelger.push_back(std::move(foelge));
      }
      if (f.foelgeArt.empty()) {
        f.foelgeArt =
            konsol::tegnsaet::latin1TilUtf8("meldinger, der g\xe5r, n\xe5r dette er rettet");
      }
      aarsager.push_back(std::move(f));
    }
    std::stable_sort(aarsager.begin(), aarsager.end(), vorFilorden);
    return aarsager;
  }

 private:
  std::vector<Fund> fund_;
  std::map<std::size_t, std::size_t> aarsag_;
  std::map<std::tuple<std::string, int, int>, std::size_t> henvisninger_;
  std::vector<Katalogart> tomme_;
  Aarsager aarsager_;
};

// --- The bytes of a file ---

// The length of a UTF-8 sequence starting at `i`, or 0 when there is none.
std::size_t utf8Laengde(std::string_view l, std::size_t i) {
  const auto b = static_cast<unsigned char>(l[i]);
  const std::size_t n = b >= 0xC2 && b <= 0xDF   ? 2
                        : b >= 0xE0 && b <= 0xEF ? 3
                        : b >= 0xF0 && b <= 0xF4 ? 4
                                                 : 0;
  if (n == 0 || i + n > l.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(l[i + k]) & 0xC0) != 0x80) return 0;
  }
  return n;
}

// The first byte of a line that is not Latin-1 text. In a file read as Latin-1, a line may still
// hold UTF-8 that the rest of the file spoils.
std::string tegnproblem(std::string_view l, bool somLatin1) {
  // Tabs in place of every ';' are a spreadsheet's separator, said once where the fields are cut.
  const bool tabulatorlinje = l.find(';') == std::string_view::npos;
  for (std::size_t i = 0; i < l.size(); ++i) {
    const auto b = static_cast<unsigned char>(l[i]);
    if (b == '\t' && tabulatorlinje) continue;
    if (b < 0x20 || b == 0x7F) {
      return "kontroltegnet " + hex(b) + " st\xe5r i linjen; filerne m\xe5 kun rumme tekst";
    }
    if (const std::size_t n = somLatin1 ? utf8Laengde(l, i) : 0) {
      std::string bytes;
      for (std::size_t k = 0; k < n; ++k)
        bytes += (k ? " " : "") + hex(static_cast<unsigned char>(l[i + k]));
      return "\"" + konsol::tegnsaet::utf8TilLatin1(l.substr(i, n)) + "\" er skrevet i UTF-8 (" +
             bytes + "), men resten af filen er Latin-1; gem hele filen i den ene af dem";
    }
    if (b >= 0x80 && b < 0xA0) return "byten " + hex(b) + " er intet tegn i Latin-1";
  }
  return {};
}

// A code point as UTF-8, for a message.
std::string somUtf8(char32_t tegn) {
  std::string ud;
  if (tegn < 0x80) return std::string(1, static_cast<char>(tegn));
  const int efter = tegn < 0x800 ? 1 : tegn < 0x10000 ? 2 : 3;
  constexpr unsigned kForan[] = {0, 0xC0, 0xE0, 0xF0};
  ud += static_cast<char>(kForan[efter] | (tegn >> (6 * efter)));
  for (int k = efter - 1; k >= 0; --k) ud += static_cast<char>(0x80 | ((tegn >> (6 * k)) & 0x3F));
  return ud;
}

// A file in UTF-8 is no problem: the game turns it into its Latin-1. The world's summary says so
// once; a mark before Latin-1 and each line that lost a character are named.
void tjekKodning(const std::string& fil, const filkodning::Afkodet& a, Samler& s) {
  if (a.kodning != filkodning::Kodning::utf8 && a.byteordensmaerke) {
    s.tilfoej(fil, 1, Alvor::advarsel,
              "filen begynder med et UTF-8-byteordensm\xe6rke (0xEF 0xBB 0xBF), men resten er "
              "Latin-1; spillet springer m\xe6rket over");
  }
  for (const filkodning::Erstatning& e : a.erstatninger) {
    char kode[16];
    std::snprintf(kode, sizeof kode, "U+%04X", static_cast<unsigned>(e.tegn));
    s.tilfoejUtf8(Fund{fil,
                       e.linje,
                       Alvor::advarsel,
                       "tegnet \"" + somUtf8(e.tegn) + "\" (" + kode +
                           ") findes ikke i Latin-1; spillet viser \"?\" i stedet",
                       {},
                       {}});
  }
}

// The world's files in UTF-8, counted for its summary.
struct Utf8Filer {
  int filer = 0;
  int maerker = 0;

  void taelMed(const filkodning::Afkodet& a) {
    if (a.kodning != filkodning::Kodning::utf8) return;
    ++filer;
    maerker += a.byteordensmaerke;
  }
  // Nothing for a world all in Latin-1 (or plain ASCII), whose summary stays as it was.
  std::optional<std::string> oversigtslinje() const {
    if (filer == 0) return std::nullopt;
    return konsol::tegnsaet::latin1TilUtf8(
        "tegns\xe6t: UTF-8 i " + antal(filer, "fil", "filer") +
        (maerker > 0 ? " (" + talTekst(maerker) + " med byteordensm\xe6rke)" : "") +
        ", som spillet oms\xe6tter til sit Latin-1");
  }
};

// Whether a line holds a letter written in UTF-8, and one written in Latin-1 (a byte that begins
// no UTF-8 sequence).
std::pair<bool, bool> kodningerI(std::string_view l) {
  bool utf8 = false;
  bool latin1 = false;
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (static_cast<unsigned char>(l[i]) < 0x80) continue;
    if (const std::size_t n = utf8Laengde(l, i)) {
      utf8 = true;
      i += n - 1;
    } else {
      latin1 = true;
    }
  }
  return {utf8, latin1};
}

// A file read as Latin-1 whose lines are mostly UTF-8: one pasted line spoils the whole file for
// the game, and that line is the one to name.
bool mestUtf8(const std::vector<std::string_view>& linjer) {
  int utf8 = 0;
  int latin1 = 0;
  for (const std::string_view l : linjer) {
    const auto [u, l1] = kodningerI(l);
    utf8 += u && !l1;
    latin1 += l1;
  }
  return utf8 > latin1;
}

std::vector<std::string_view> somLinjer(std::string_view tekst) {
  std::vector<std::string_view> linjer;
  while (!tekst.empty()) {
    const std::size_t lf = tekst.find('\n');
    linjer.push_back(tekst.substr(0, lf == std::string_view::npos ? tekst.size() : lf + 1));
    tekst.remove_prefix(linjer.back().size());
  }
  return linjer;
}

void tjekTegn(const std::string& fil, const filkodning::Afkodet& a, Samler& s) {
  tjekKodning(fil, a, s);
  const bool somLatin1 = a.kodning == filkodning::Kodning::latin1;
  const std::vector<std::string_view> linjer = somLinjer(a.tekst);
  const bool blandetUtf8 = somLatin1 && mestUtf8(linjer);
  std::string foersteSlut;
  bool blandet = false;
  for (std::size_t i = 0; i < linjer.size(); ++i) {
    const int nummer = static_cast<int>(i) + 1;
    const bool harLf = linjer[i].ends_with('\n');
    const std::string_view linje = linjer[i].substr(0, linjer[i].size() - harLf);
    if (harLf) {
      const std::string slut = udenCr(linje).size() < linje.size() ? "CR LF" : "LF";
      if (foersteSlut.empty()) {
        foersteSlut = slut;
      } else if (slut != foersteSlut && !blandet) {
        s.tilfoej(fil, nummer, Alvor::advarsel,
                  "linjen slutter med " + slut + ", men linje 1 med " + foersteSlut +
                      "; brug samme linjeslut i hele filen");
        blandet = true;
      }
    }
    std::string p;
    if (!blandetUtf8) {
      p = tegnproblem(udenCr(linje), somLatin1);
    } else if (kodningerI(linje).second) {
      p = "linjen er skrevet i Latin-1, men de fleste andre i UTF-8; spillet l\xe6ser derfor hele "
          "filen som Latin-1, og de andre linjers \xe6, \xf8 og \xe5 bliver forkerte; gem linjen i "
          "UTF-8";
    } else {
      p = tegnproblem(konsol::tegnsaet::utf8TilLatin1(udenCr(linje)), false);
    }
    if (!p.empty()) s.tilfoej(fil, nummer, Alvor::fejl, p);
  }
}

// --- The fields of each line ---

std::string_view udenBlanktegn(std::string_view tekst) {
  const std::size_t fra = tekst.find_first_not_of(" \t");
  if (fra == std::string_view::npos) return {};
  return tekst.substr(fra, tekst.find_last_not_of(" \t") - fra + 1);
}

bool erHeltal(std::string_view tekst) {
  const std::string_view cifre =
      tekst.substr(!tekst.empty() && (tekst[0] == '-' || tekst[0] == '+'));
  return !cifre.empty() &&
         std::all_of(cifre.begin(), cifre.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether a whole number, as written, lies beyond the range of int.
bool udenforOmraadet(std::string_view heltal) {
  const bool negativ = heltal[0] == '-';
  std::string_view cifre = heltal.substr(heltal[0] == '-' || heltal[0] == '+');
  cifre.remove_prefix(std::min(cifre.find_first_not_of('0'), cifre.size()));
  if (cifre.size() > 10) return true;
  const long long vaerdi = cifre.empty() ? 0 : std::stoll(std::string(cifre));
  return negativ ? -vaerdi < INT_MIN : vaerdi > INT_MAX;
}

// A number field should hold a whole number and nothing else; the game reads anything else as best
// it can, and the message says what it reads.
void tjekTalfelt(int k, const Kolonne& kolonne, std::string_view tekst, const Melder& meld) {
  const std::string hvilket = "felt " + talTekst(k + 1) + " (" + kolonne.navn + ")";
  const std::string laest = "; spillet l\xe6ser " + talTekst(tal::somHeltal(tekst));
  const std::string_view kerne = udenBlanktegn(tekst);
  if (tekst.empty()) {
    meld(Alvor::advarsel, hvilket + " er tomt" + laest);
  } else if (!erHeltal(kerne)) {
    meld(Alvor::fejl, hvilket + " er " + citat(tekst) + ", som ikke er et tal" + laest);
  } else if (udenforOmraadet(kerne)) {
    meld(Alvor::fejl, hvilket + " er " + citat(tekst) +
                          ", som er uden for heltallenes omr\xe5"
                          "de" +
                          laest);
  } else if (kerne.size() != tekst.size()) {
    meld(Alvor::advarsel, hvilket + " har blanktegn om tallet " + citat(kerne) + laest);
  }
}

// Text after the field that closes a layout is never read.
void tjekRest(const Linje& l, int antal, const Melder& meld) {
  std::size_t fra = 0;
  for (int k = 0; k < antal; ++k) fra += l.felt(k).size() + 1;
  const std::string_view rest = udenCr(l.hele()).substr(std::min(fra, udenCr(l.hele()).size()));
  if (!rest.empty()) {
    meld(Alvor::advarsel, "teksten efter felt " + talTekst(antal) + " bruges ikke: " + citat(rest));
  }
}

// The numbers in a line, each as the game reads it; an error among them is noted as the cause of
// what the line then names that does not exist.
void tjekTalfelter(const Filformat& f, const Linje& l, int har, const Melder& meld, Samler& s) {
  for (int k = 0; k < har; ++k) {
    if (!f.felter[k].tal) continue;
    const std::size_t foer = s.antal();
    tjekTalfelt(k, f.felter[k], l.felt(k), meld);
    if (s.antal() > foer && s.sidste().alvor == Alvor::fejl) {
      s.aarsager().felt(f.navn, l.nummer(), l.tal(k), s.antal() - 1);
    }
  }
}

// --- What a spreadsheet or an editor makes of a line ---

// The separator a spreadsheet wrote in place of ';', when the line holds enough of it for the
// whole layout.
std::optional<std::string> fremmedSkilletegn(std::string_view linje, int antal) {
  constexpr std::pair<char, const char*> kSkilletegn[] = {{',', "komma"}, {'\t', "tabulator"}};
  for (const auto& [tegn, navn] : kSkilletegn) {
    if (std::count(linje.begin(), linje.end(), tegn) >= antal - 1) return navn;
  }
  return std::nullopt;
}

// A first line whose first field should be a number but starts with a letter, and none of whose
// number fields holds one: the column names a spreadsheet writes above the data. The game reads
// it as data.
bool erOverskrift(const Filformat& f, const Linje& l, int har) {
  const std::string_view hele = udenCr(l.hele());
  const std::string_view foerste = udenBlanktegn(hele.substr(0, hele.find_first_of(";,\t")));
  const char c = foerste.empty() ? '0' : foerste[0];
  const bool ord = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '"';
  for (int k = 0; k < har; ++k) {
    if (f.felter[k].tal && erHeltal(udenBlanktegn(l.felt(k)))) return false;
  }
  return l.nummer() == 1 && f.felter[0].tal && ord;
}

// A spreadsheet that saves text in quotation marks: the game shows them as part of the text.
void tjekCitationstegn(const Filformat& f, const Linje& l, int har, const Melder& meld) {
  for (int k = 0; k < har; ++k) {
    const std::string_view felt = udenBlanktegn(l.felt(k));
    if (!f.felter[k].tal && felt.size() >= 2 && felt.front() == '"' && felt.back() == '"') {
      meld(Alvor::advarsel, "felt " + talTekst(k + 1) + " (" + f.felter[k].navn +
                                ") st\xe5r i anf\xf8rselstegn, som spillet viser som en del af "
                                "teksten; gem filen uden dem");
      return;
    }
  }
}

// A name the player types, with a blank at one end: the player types it without and meets
// nothing.
void tjekNavnefelter(const Filformat& f, const Linje& l, int har, const Melder& meld) {
  for (int k = 0; k < har; ++k) {
    const std::string navn = f.felter[k].navn;
    if (navn != "navn" && navn != "art") continue;
    const std::string_view felt = l.felt(k);
    const std::string_view kerne = udenBlanktegn(felt);
    if (kerne.size() != felt.size() && !kerne.empty()) {
      meld(Alvor::advarsel, "navnet " + citat(felt) +
                                " har blanktegn foran eller bagved; spilleren skriver " +
                                citat(kerne) + " og finder det ikke");
    }
  }
}

// Whether every number field from `fra` up to `til` holds a whole number when it is read `ryk`
// fields later.
bool talPaaPlads(const Filformat& f, const Linje& l, int fra, int til, int ryk) {
  for (int k = fra; k < til; ++k) {
    if (f.felter[k].tal && !erHeltal(udenBlanktegn(l.felt(k + ryk)))) return false;
  }
  return true;
}

// A ';' written inside a text ends the field there, and every field after it is read early: one
// error that names the texts it may stand in and the fields that moved, instead of one per field.
// The numbers the game reads from the moved fields are noted as its doing. True when it is so.
bool tjekSemikolonITekst(const Filformat& f, const Linje& l, const Melder& meld, Samler& s) {
  const int antal = static_cast<int>(f.felter.size());
  int ryk = 0;
  while (l.harFelter(antal + ryk + 1)) ++ryk;
  if (ryk == 0 || talPaaPlads(f, l, 0, antal, 0)) return false;
  std::string tekster;
  int sidste = -1;
  for (int k = 0; k + 1 < antal; ++k) {
    if (f.felter[k].tal || !talPaaPlads(f, l, 0, k, 0) || !talPaaPlads(f, l, k + 1, antal, ryk)) {
      continue;
    }
    tekster += (tekster.empty() ? "" : " eller ") + std::string("felt ") + talTekst(k + 1) + " (" +
               f.felter[k].navn + ")";
    sidste = k;
  }
  if (sidste < 0) return false;
  meld(Alvor::fejl, tekster + " rummer " + (ryk == 1 ? "et ';'" : talTekst(ryk) + " ';'") +
                        ", s\xe5 felt " + talTekst(sidste + 2) + " (" + f.felter[sidste + 1].navn +
                        (sidste + 2 < antal ? ") til felt " + talTekst(antal) + " (" +
                                                  f.felter[antal - 1].navn + ")"
                                            : std::string(")")) +
                        " l\xe6ses " + tjek::antal(ryk, "plads", "pladser") +
                        " for tidligt; skriv teksten uden ';'");
  for (int j = sidste + 1; j < antal; ++j) {
    if (f.felter[j].tal) s.aarsager().felt(f.navn, l.nummer(), l.tal(j), s.antal() - 1);
  }
  return true;
}

// The field of the name the player types, or the layout's length when there is none.
int navnefeltI(const Filformat& f) {
  const auto felt = std::find_if(f.felter.begin(), f.felter.end(), [](const Kolonne& k) {
    return std::string_view(k.navn) == "navn" || std::string_view(k.navn) == "art";
  });
  return static_cast<int>(felt - f.felter.begin());
}

// Checks every line against its layout; returns the numbers of the lines the game builds from.
std::vector<int> tjekLinjer(const Filformat& f, std::string_view tekst, Samler& s) {
  std::vector<int> fulde;
  std::map<int, int> ider;
  std::map<std::pair<std::string, int>, int> navne;
  const int antal = static_cast<int>(f.felter.size());
  const std::optional<Katalogart> katalog = katalogI(f.navn);
  const int navnefelt = navnefeltI(f);
  delLinjer(tekst, Linje::kMaksSeparatorer, [&](const Linje& l) {
    const Melder meld = [&](Alvor a, const std::string& t) { s.tilfoej(f.navn, l.nummer(), a, t); };
    if (udenCr(l.hele()).empty()) {
      if (f.kortLinjeTaeller) {
        meld(Alvor::fejl, "tom r\xe6kke; den l\xe6ses som 0 i alle felter");
      } else {
        meld(Alvor::advarsel, "tom linje; den springes over");
      }
      return;
    }
    int har = 0;
    while (har < antal && l.harFelter(har + 1)) ++har;
    if (erOverskrift(f, l, har)) {
      meld(Alvor::fejl, "linjen ligner en overskrift (" + citat(udenCr(l.hele())) +
                            "), men spillet l\xe6ser den som data; slet den");
      if (har == antal || f.kortLinjeTaeller) fulde.push_back(l.nummer());
      return;
    }
    if (har < antal) {
      const std::optional<std::string> skilletegn = fremmedSkilletegn(udenCr(l.hele()), antal);
      meld(Alvor::fejl,
           (skilletegn ? "linjen er skilt med " + *skilletegn +
                             ", men spillet skiller felterne med ';', s\xe5 den har " +
                             talTekst(har) + " af de " + talTekst(antal) + " felter; "
                       : "linjen har " + talTekst(har) + " af de " + talTekst(antal) +
                             " felter, der hver skal sluttes af ';'; ") +
               (f.kortLinjeTaeller ? "de manglende l\xe6ses som 0" : "linjen springes over"));
      // A short row still counts, so its values are checked as the game reads them.
      if (!f.kortLinjeTaeller) {
        if (katalog && har > 0) s.aarsager().linje(*katalog, l.tal(0), l.nummer(), s.antal() - 1);
        return;
      }
    }
    fulde.push_back(l.nummer());
    if (har == antal && tjekSemikolonITekst(f, l, meld, s)) return;
    tjekTalfelter(f, l, har, meld, s);
    tjekCitationstegn(f, l, har, meld);
    tjekNavnefelter(f, l, har, meld);
    if (har == antal) tjekRest(l, antal, meld);
    if (f.unikId) {
      const auto [foerste, ny] = ider.try_emplace(l.tal(0), l.nummer());
      if (!ny) {
        meld(Alvor::fejl, std::string(f.felter[0].navn) + " " + talTekst(l.tal(0)) +
                              " er ogs\xe5 brugt i linje " + talTekst(foerste->second) +
                              "; spillet finder kun den");
        if (katalog) s.aarsager().dublet(*katalog, l.nummer(), s.antal() - 1);
      }
    }
    if (f.ensNavn != nullptr && navnefelt < har) {
      const std::string navn(udenBlanktegn(l.felt(navnefelt)));
      const int rum = f.ensNavnPrRum ? l.tal(static_cast<int>(f.felter.size()) - 1) : 0;
      const auto [foerste, ny] = navne.try_emplace({navn, rum}, l.nummer());
      if (!ny) {
        meld(Alvor::advarsel, "navnet " + citat(navn) + " st\xe5r ogs\xe5 i linje " +
                                  talTekst(foerste->second) +
                                  (f.ensNavnPrRum ? " i samme rum; " : "; ") + f.ensNavn);
      }
    }
    if (f.vaerdier) f.vaerdier(l, meld);
  });
  return fulde;
}

// --- The rooms as a map ---

// The rooms reached from `fra` by following the exits, or by following them backwards.
std::vector<bool> naaede(const std::vector<std::vector<std::size_t>>& veje, std::size_t fra) {
  std::vector<bool> naaet(veje.size(), false);
  std::deque<std::size_t> koe{fra};
  naaet[fra] = true;
  while (!koe.empty()) {
    const std::size_t i = koe.front();
    koe.pop_front();
    for (const std::size_t j : veje[i]) {
      if (!naaet[j]) {
        naaet[j] = true;
        koe.push_back(j);
      }
    }
  }
  return naaet;
}

struct Udgange {
  // For each room, the rooms its exits lead to, by direction; the room itself where none does.
  std::vector<std::array<std::size_t, Felt::kRetninger>> mod;
  std::vector<std::vector<std::size_t>> frem;
  std::vector<std::vector<std::size_t>> tilbage;
};

Udgange udgange(const Katalog<Felt>& rum) {
  std::map<const Felt*, std::size_t> nummer;
  for (std::size_t i = 0; i < rum.stoerrelse(); ++i) nummer.emplace(rum[i], i);
  Udgange u{std::vector<std::array<std::size_t, Felt::kRetninger>>(rum.stoerrelse()),
            std::vector<std::vector<std::size_t>>(rum.stoerrelse()),
            std::vector<std::vector<std::size_t>>(rum.stoerrelse())};
  for (std::size_t i = 0; i < rum.stoerrelse(); ++i) {
    for (int d = 0; d < Felt::kRetninger; ++d) {
      const std::size_t j = nummer.at(rum[i]->udgang(d));
      u.mod[i][d] = j;
      if (j == i) continue;
      u.frem[i].push_back(j);
      u.tilbage[j].push_back(i);
    }
  }
  return u;
}

// The game starts in the second room it builds, which the author will have meant to be the room
// on the second line, and not heaven.
// A room as the author knows it: "rum 4 \"Hul\"".
std::string rumNavn(const Katalog<Felt>& rum, std::size_t i) {
  return "rum " + talTekst(rum.id(i)) + " " + citat(rum[i]->hentOversigt());
}

// Said under its cause when there is one, else on its own.
void tilfoejUnder(Samler& s, std::optional<std::size_t> aarsag, Fund f) {
  if (aarsag) {
    s.tilfoejFoelge(*aarsag, std::move(f));
  } else {
    s.tilfoej(std::move(f));
  }
}

// Returns where the error that the start room is heaven stands, when it is, for what follows from
// it to join it there.
std::optional<std::size_t> tjekStartrum(const Verden& verden, const std::vector<int>& rumLinjer,
                                        Samler& s) {
  const int linje = rumLinjer.at(1);
  std::optional<std::size_t> himmelstart;
  if (verden.startFelt() == verden.himlen()) {
    himmelstart =
        s.tilfoej(Fund{"verden.csv",
                       linje,
                       Alvor::fejl,
                       "startrummet er himlen (ID " + talTekst(Verden::kHimmelId) +
                           "): spillet begynder i det andet rum, der bygges, og en ny spiller "
                           "begynder blandt de d\xf8"
                           "de",
                       {},
                       "rum uden vej tilbage til startrummet"});
  } else if (verden.himlen() != nullptr && verden.rum()[0] != verden.himlen()) {
    // An author who writes the start room first and heaven after it starts elsewhere than meant.
    const auto himmel = static_cast<std::size_t>(verden.himlen()->nummer());
    s.tilfoej("verden.csv", linje, Alvor::advarsel,
              "spillet begynder i " + rumNavn(verden.rum(), 1) +
                  ", det andet rum der bygges, fordi himlen ikke st\xe5r f\xf8rst (men i linje " +
                  talTekst(rumLinjer.at(himmel)) +
                  "); skriv himlen i f\xf8rste linje og startrummet i anden");
  }
  if (linje != 2) {
    int foersteUden = 1;
    while (rumLinjer[foersteUden - 1] == foersteUden) ++foersteUden;
    tilfoejUnder(s, s.aarsager().tabtPaaLinje(Katalogart::rum, foersteUden),
                 Fund{"verden.csv",
                      linje,
                      Alvor::advarsel,
                      "spillet begynder i dette rum, fordi linje " + talTekst(foersteUden) +
                          " ikke bygger et rum; startrummet er det andet rum, der bygges",
                      {},
                      {}});
  }
  return himmelstart;
}

// --- What a cause took away from the map ---

// A room line's ID and exits as the author wrote them, whether the line builds a room or not.
struct Rumlinje {
  int id = 0;
  std::array<int, Felt::kRetninger> udgange{};
};

std::map<int, Rumlinje> rumlinjer(std::string_view tekst) {
  std::map<int, Rumlinje> linjer;
  delLinjer(tekst, Linje::kMaksSeparatorer, [&](const Linje& l) {
    if (!l.harFelter(1)) return;
    Rumlinje& r = linjer[l.nummer()];
    r.id = l.tal(0);
    constexpr int kFoersteUdgang = 3;
    for (int d = 0; d < Felt::kRetninger; ++d) r.udgange[d] = l.tal(kFoersteUdgang + d);
  });
  return linjer;
}

constexpr std::array<int, Felt::kRetninger> kModsat = {2, 3, 0, 1, 5, 4};

// The ways each cause took from the map, by the problem at its root: mended, they join it again.
// A line that built no room stands as a room after the built ones.
class Kortaarsager {
 public:
  Kortaarsager(const Katalog<Felt>& rum, const std::vector<int>& rumLinjer,
               const std::map<int, Rumlinje>& linjer, Samler& s)
      : rum_(rum), rumLinjer_(rumLinjer), linjer_(linjer), s_(s) {
    knuder_ = rum.stoerrelse();
    for (const auto& [linje, r] : linjer) {
      const auto tabt = s.aarsager().tabtLinje(Katalogart::rum, r.id);
      if (rum.plads(r.id) < 0 && tabt && tabt->first == linje) tabte_[r.id] = knuder_++;
    }
    for (std::size_t i = 0; i < rum.stoerrelse(); ++i) {
      if (const auto c = s.aarsager().dubletPaaLinje(Katalogart::rum, rumLinjer[i])) {
        dubletter_.try_emplace(rum.id(i), i, s.rod(*c));
      }
    }
    for (std::size_t i = 0; i < rum.stoerrelse(); ++i) tabteUdgange(i);
    for (const auto& [id, knude] : tabte_) tabtRumsUdgange(id, knude);
  }

  // The cause whose ways, mended, would let `fra` reach room `i` (or `i` reach `fra`, backwards).
  std::optional<std::size_t> aarsag(const Udgange& u, const std::vector<std::size_t>& fra,
                                    bool baglaens, std::size_t i) const {
    for (const auto& [c, veje] : veje_) {
      std::vector<std::vector<std::size_t>> alle = baglaens ? u.tilbage : u.frem;
      alle.resize(knuder_);
      for (const auto& [a, b] : veje) {
        if (baglaens) {
          alle[b].push_back(a);
        } else {
          alle[a].push_back(b);
        }
      }
      for (const std::size_t f : fra) {
        if (naaede(alle, f)[i]) return c;
      }
    }
    return std::nullopt;
  }

  // The cause of an exit from `i` to `j` that has no way back.
  std::optional<std::size_t> envejsaarsag(std::size_t i, int d, std::size_t j) const {
    for (const auto& [c, fejlledte] : fejlledte_) {
      if (std::find(fejlledte.begin(), fejlledte.end(), std::pair(i, d)) != fejlledte.end()) {
        return c;
      }
    }
    for (const auto& [c, veje] : veje_) {
      if (std::find(veje.begin(), veje.end(), std::pair(j, i)) != veje.end()) return c;
    }
    return std::nullopt;
  }

 private:
  // An exit that names a room the game lacks, or the second of two with one ID.
  void tabteUdgange(std::size_t i) {
    const Rumlinje& r = linjer_.at(rumLinjer_[i]);
    for (int d = 0; d < Felt::kRetninger; ++d) {
      const int id = r.udgange[d];
      if (id == 0) continue;
      if (const auto dublet = dubletter_.find(id); dublet != dubletter_.end()) {
        veje_[dublet->second.second].emplace_back(i, dublet->second.first);
        fejlledte_[dublet->second.second].emplace_back(i, d);
        continue;
      }
      if (rum_.plads(id) >= 0) continue;
      const auto melding = s_.henvisning("verden.csv", rumLinjer_[i], id);
      if (!melding) continue;
      const std::size_t c = s_.rod(*melding);
      if (const auto tabt = tabte_.find(id); tabt != tabte_.end()) {
        veje_[c].emplace_back(i, tabt->second);
        continue;
      }
      // A mistyped exit was most likely meant for a room whose exit the opposite way leads here.
      for (std::size_t j = 0; j < rum_.stoerrelse(); ++j) {
        if (j != i && linjer_.at(rumLinjer_[j]).udgange[kModsat[d]] == rum_.id(i)) {
          veje_[c].emplace_back(i, j);
        }
      }
    }
  }

  void tabtRumsUdgange(int id, std::size_t knude) {
    const auto tabt = s_.aarsager().tabtLinje(Katalogart::rum, id);
    const std::size_t c = s_.rod(tabt->second);
    for (const int til : linjer_.at(tabt->first).udgange) {
      if (const std::ptrdiff_t j = rum_.plads(til); til != 0 && j >= 0) {
        veje_[c].emplace_back(knude, static_cast<std::size_t>(j));
      } else if (const auto t = tabte_.find(til); t != tabte_.end()) {
        veje_[c].emplace_back(knude, t->second);
      }
    }
  }

  const Katalog<Felt>& rum_;
  const std::vector<int>& rumLinjer_;
  const std::map<int, Rumlinje>& linjer_;
  Samler& s_;
  std::size_t knuder_ = 0;
  std::map<int, std::size_t> tabte_;
  std::map<int, std::pair<std::size_t, std::size_t>> dubletter_;
  std::map<std::size_t, std::vector<std::pair<std::size_t, std::size_t>>> veje_;
  std::map<std::size_t, std::vector<std::pair<std::size_t, int>>> fejlledte_;
};

// A way back that turns: north leads there, and the way back is west rather than south. It may be
// meant (a winding passage), so it is told, once for the two rooms, at the first; not when a
// mistake elsewhere made it so.
void tjekVejeTilbage(const Katalog<Felt>& rum, const Udgange& u, const Kortaarsager& aarsager,
                     std::size_t i, int linje, Samler& s) {
  for (int d = 0; d < Felt::kRetninger; ++d) {
    const std::size_t j = u.mod[i][d];
    if (j <= i || u.mod[j][kModsat[d]] == i || aarsager.envejsaarsag(i, d, j)) continue;
    const auto tilbage = std::find(u.mod[j].begin(), u.mod[j].end(), i);
    if (tilbage == u.mod[j].end()) continue;
    s.tilfoej("verden.csv", linje, Alvor::oplysning,
              std::string("udgangen mod ") + Felt::kRetningsOrd[d] + " f\xf8rer til " +
                  rumNavn(rum, j) + ", hvorfra vejen tilbage g\xe5r mod " +
                  Felt::kRetningsOrd[tilbage - u.mod[j].begin()] + ", ikke mod " +
                  Felt::kRetningsOrd[kModsat[d]]);
  }
}

void tjekKort(const Verden& verden, const std::vector<int>& rumLinjer,
              const std::map<int, Rumlinje>& linjer, Samler& s) {
  const Katalog<Felt>& rum = verden.rum();
  if (verden.himlen() == nullptr) {
    const auto tabt = s.aarsager().tabtLinje(Katalogart::rum, Verden::kHimmelId);
    tilfoejUnder(s, tabt ? std::optional(tabt->second) : std::nullopt,
                 Fund{"verden.csv",
                      0,
                      Alvor::fejl,
                      "intet rum har ID " + talTekst(Verden::kHimmelId) +
                          ", s\xe5 der er ingen himmel; de d\xf8"
                          "de genf\xf8"
                          "des i startrummet",
                      {},
                      {}});
  }
  if (verden.startFelt() == nullptr) {
    s.tilfoej("verden.csv", 0, Alvor::fejl,
              "verdenen har " + talTekst(rum.stoerrelse()) +
                  " rum; spillet begynder i det andet rum og kan ikke starte");
    return;
  }
  const std::optional<std::size_t> himmelstart = tjekStartrum(verden, rumLinjer, s);
  const Udgange u = udgange(rum);
  const Kortaarsager aarsager(rum, rumLinjer, linjer, s);
  constexpr std::size_t kStart = 1;
  std::vector<std::size_t> kilder = {kStart};
  std::vector<bool> naaet = naaede(u.frem, kStart);
  std::size_t himmel = rum.stoerrelse();
  for (std::size_t i = 0; i < rum.stoerrelse(); ++i) {
    if (rum[i] == verden.himlen()) himmel = i;
  }
  // The dead wake in heaven, so what heaven leads to is reached too.
  if (himmel < rum.stoerrelse()) {
    kilder.push_back(himmel);
    const std::vector<bool> fraHimlen = naaede(u.frem, himmel);
    for (std::size_t i = 0; i < naaet.size(); ++i) naaet[i] = naaet[i] || fraHimlen[i];
  }
  const std::vector<bool> naarStart = naaede(u.tilbage, kStart);

  for (std::size_t i = 0; i < rum.stoerrelse(); ++i) {
    const int linje = i < rumLinjer.size() ? rumLinjer[i] : 0;
    if (!naaet[i]) {
      tilfoejUnder(s, aarsager.aarsag(u, kilder, false, i),
                   Fund{"verden.csv",
                        linje,
                        Alvor::fejl,
                        rumNavn(rum, i) + " kan ikke n\xe5s fra startrummet" +
                            std::string(himmel < rum.stoerrelse() ? " eller himlen" : ""),
                        {},
                        {}});
    } else if (!naarStart[i]) {
      // With heaven as the start room, no room leads back to it: one fault, not one per room.
      tilfoejUnder(s, himmelstart ? himmelstart : aarsager.aarsag(u, {kStart}, true, i),
                   Fund{"verden.csv",
                        linje,
                        Alvor::fejl,
                        (i == himmel ? std::string("fra himlen") : "fra " + rumNavn(rum, i)) +
                            " er der ingen vej tilbage til startrummet",
                        {},
                        {}});
    }
    tjekVejeTilbage(rum, u, aarsager, i, linje, s);
    for (int d = 0; d < Felt::kRetninger; ++d) {
      const std::size_t j = u.mod[i][d];
      if (j == i) continue;
      if (std::find(u.frem[j].begin(), u.frem[j].end(), i) == u.frem[j].end()) {
        tilfoejUnder(
            s, aarsager.envejsaarsag(i, d, j),
            Fund{"verden.csv",
                 linje,
                 Alvor::advarsel,
                 std::string("udgangen mod ") + Felt::kRetningsOrd[d] + " f\xf8rer til rum " +
                     talTekst(rum.id(j)) + ", men derfra er der ingen udgang tilbage",
                 {},
                 {}});
      }
    }
  }
}

// --- The level table ---

struct Raekke {
  int linje;
  int erfaring;
};

// Returns the experience column of the rows the game reads.
std::vector<int> tjekNiveauer(std::string_view tekst, const Katalog<Vaesen>* monstre, Samler& s) {
  constexpr int kRaekker = 20;
  std::vector<Raekke> raekker;
  delLinjer(tekst, 4, [&](const Linje& l) {
    if (static_cast<int>(raekker.size()) == kRaekker) {
      s.tilfoej("level.csv", l.nummer(), Alvor::fejl,
                "niveautabellen har mere end " + talTekst(kRaekker) +
                    " r\xe6kker; denne og de f\xf8lgende bruges ikke");
      raekker.push_back({l.nummer(), 0});
    }
    if (static_cast<int>(raekker.size()) < kRaekker) raekker.push_back({l.nummer(), l.tal(0)});
  });
  raekker.resize(std::min<std::size_t>(raekker.size(), kRaekker));
  if (raekker.size() < 3) {
    s.tilfoej(
        "level.csv", 0, Alvor::fejl,
        std::string(raekker.empty() ? "niveautabellen er tom"
                                    : "niveautabellen har kun " + talTekst(raekker.size()) +
                                          (raekker.size() == 1 ? " r\xe6kke" : " r\xe6kker")) +
            "; spilleren kan ikke stige over niveau 1");
  }
  for (std::size_t i = 2; i < raekker.size(); ++i) {
    if (raekker[i].erfaring <= raekker[i - 1].erfaring) {
      s.tilfoej("level.csv", raekker[i].linje, Alvor::fejl,
                "erfaringen " + talTekst(raekker[i].erfaring) +
                    " er ikke st\xf8rre end i r\xe6kken f\xf8r (" +
                    talTekst(raekker[i - 1].erfaring) +
                    "); niveauerne skal kr\xe6ve stigende erfaring");
    }
  }
  std::vector<int> erfaringer;
  for (const Raekke& r : raekker) erfaringer.push_back(r.erfaring);
  if (monstre == nullptr) return erfaringer;
  // A player of level n meets wandering monsters of levels n - 3 to n - 1.
  for (std::size_t niveau = 2; niveau < raekker.size(); ++niveau) {
    const int n = static_cast<int>(niveau);
    bool findes = false;
    for (std::size_t m = 0; m < monstre->stoerrelse() && !findes; ++m) {
      const int mn = (*monstre)[m]->hentNiveau();
      findes = mn >= n - 3 && mn <= n - 1;
    }
    if (!findes) {
      // Without a single monster, the file that lost them is the cause.
      tilfoejUnder(s, monstre->stoerrelse() == 0 ? s.tomFil(Katalogart::monster) : std::nullopt,
                   Fund{"level.csv",
                        raekker[niveau].linje,
                        Alvor::advarsel,
                        "p\xe5 niveau " + talTekst(n) + " er der intet monster af niveau " +
                            talTekst(n - 3) + " til " + talTekst(n - 1) +
                            " at sende; der kommer ingen vandrende monstre",
                        {},
                        {}});
    }
  }
  return erfaringer;
}

// A reward past the top of the level table lifts the player one level, as any reward does, and
// the rest only fills a count that stops at the largest whole number.
void tjekBeloenninger(const std::map<std::string, std::string>& tekster,
                      const std::vector<int>& erfaringer, Samler& s) {
  if (erfaringer.size() < 3) return;
  const std::size_t hoejst = erfaringer.size() - 1;
  const int top = erfaringer[hoejst - 1];
  constexpr std::pair<const char*, int> kBeloenninger[] = {{"monster.csv", 10}, {"npc.csv", 8}};
  // Named apart, since a lambda may not take a structured binding before C++20's clang 16.
  for (const auto& beloenning : kBeloenninger) {
    const std::string fil = beloenning.first;
    const int felt = beloenning.second;
    const auto tekst = tekster.find(fil);
    if (tekst == tekster.end()) continue;
    delLinjer(tekst->second, Linje::kMaksSeparatorer, [&](const Linje& l) {
      if (!l.harFelter(felt + 1) || l.tal(felt) <= top) return;
      s.tilfoej(fil, l.nummer(), Alvor::advarsel,
                "bel\xf8nningen er " + talTekst(l.tal(felt)) + " EP, mere end de " + talTekst(top) +
                    " EP, der giver det h\xf8jeste niveau (" + talTekst(hoejst) +
                    "); spilleren stiger kun \xe9t niveau pr. bel\xf8nning, og erfaringen stopper "
                    "ved " +
                    talTekst(INT_MAX));
    });
  }
}

// --- The whole folder ---

bool kanLaese(const fs::path& mappe) {
  std::error_code fejl;
  fs::directory_iterator indhold(mappe, fejl);
  return !fejl;
}

}  // namespace

Resultat tjekFiler(const Filer& filer) {
  Samler s;
  std::vector<int> rumLinjer;
  std::string levelTabel;
  std::string verdenTekst;
  std::map<std::string, std::string> tekster;
  Utf8Filer utf8;
  for (const Filformat& f : filformater()) {
    const auto fil = filer.find(f.navn);
    if (fil == filer.end()) {
      s.tilfoej(f.navn, 0, f.kraevet ? Alvor::fejl : Alvor::advarsel,
                std::string("filen findes ikke; ") + f.naarDenMangler);
      if (const auto katalog = katalogI(f.navn)) s.aarsager().fil(*katalog, s.antal() - 1);
      continue;
    }
    const filkodning::Afkodet afkodet = filkodning::somLatin1(fil->second);
    utf8.taelMed(afkodet);
    if (afkodet.tekst.empty() && f.naarDenErTom != nullptr) {
      s.tilfoej(f.navn, 0, Alvor::advarsel, std::string("filen er tom; ") + f.naarDenErTom);
    }
    if (const auto katalog = katalogI(f.navn); katalog && afkodet.tekst.empty()) {
      s.erTom(*katalog);
    }
    tjekTegn(f.navn, afkodet, s);
    std::vector<int> fulde = tjekLinjer(f, afkodet.tekst, s);
    if (fil->first == "verden.csv") {
      rumLinjer = std::move(fulde);
      verdenTekst = afkodet.tekst;
    }
    if (fil->first == "level.csv") levelTabel = afkodet.tekst;
    tekster[fil->first] = afkodet.tekst;
  }

  // A world's own opening is shown as it stands, so it must be text the game can show too.
  const auto indledning = filer.find(indledning::kFilnavn);
  if (indledning != filer.end()) {
    const filkodning::Afkodet afkodet = filkodning::somLatin1(indledning->second);
    utf8.taelMed(afkodet);
    if (afkodet.tekst.empty()) {
      s.tilfoej(indledning->first, 0, Alvor::advarsel,
                "filen er tom; en ny spiller f\xe5r ingen indledning, heller ikke spillets egen");
    }
    tjekTegn(indledning->first, afkodet, s);
  }

  // The game's own readers build the world from the very bytes the game would read. Its monsters
  // roll dice of their own, so a game that checks its world rolls on as if it had not.
  Terningmotor terninger;
  std::unique_ptr<Verden> verden;
  if (filer.count("verden.csv")) {
    fortaeller::Stille stille;
    verden = std::make_unique<Verden>(stille, terninger, Datakilde::fraTekster(filer),
                                      Datafilnavne{}, &s);
    tjekKort(*verden, rumLinjer, rumlinjer(verdenTekst), s);
  }
  std::vector<int> erfaringer;
  if (filer.count("level.csv")) {
    erfaringer = tjekNiveauer(levelTabel, verden ? &verden->monstre() : nullptr, s);
  }
  tjekBeloenninger(tekster, erfaringer, s);
  std::vector<std::string> linjer = oversigt(verden.get(), rumLinjer, erfaringer);
  linjer.push_back(std::string("indledning: ") +
                   (indledning != filer.end()
                        ? "verdenens egen (" + std::string(indledning::kFilnavn) + ")"
                        : "spillets egen"));
  if (const auto tegnsaet = utf8.oversigtslinje()) linjer.push_back(*tegnsaet);
  return {true, s.iFilorden(), std::move(linjer)};
}

Resultat tjekMappe(const fs::path& mappe) {
  const fs::path dat = mappe / "dat";
  if (!kanLaese(dat)) return {};
  Filer filer;
  std::vector<std::string> navne = {indledning::kFilnavn};
  for (const Filformat& f : filformater()) navne.push_back(f.navn);
  for (const std::string& navn : navne) {
    std::error_code fejl;
    if (fs::is_regular_file(dat / navn, fejl)) filer.emplace(navn, laesHeleFilen(dat / navn));
  }
  return tjekFiler(filer);
}

Optaelling optael(const Resultat& resultat) {
  Optaelling o;
  for (const Fund& f : resultat.fund) {
    if (f.alvor == Alvor::fejl) ++o.fejl;
    if (f.alvor == Alvor::advarsel) ++o.advarsler;
    o.foelgefejl += static_cast<int>(f.foelger.size());
  }
  return o;
}

std::string somTekst(const Optaelling& o) {
  return konsol::tegnsaet::latin1TilUtf8(
      talTekst(o.fejl) + " fejl og " + antal(o.advarsler, "advarsel", "advarsler") +
      (o.foelgefejl > 0 ? " (og " + talTekst(o.foelgefejl) + " f\xf8lgefejl)" : ""));
}

int udgangsstatus(const Resultat& resultat, bool advarslerErFejl) {
  if (!resultat.laeselig) return udgangsstatus::kIngenVerden;
  const Optaelling o = optael(resultat);
  if (o.fejl > 0 || (advarslerErFejl && o.advarsler > 0)) return udgangsstatus::kVerdenFejler;
  return udgangsstatus::kOk;
}

namespace {
// "dat/verden.csv:12: ", or "dat/monster.csv: " for what concerns a whole file.
std::string sted(const Fund& fund, const std::string& datMappe) {
  return datMappe + fund.fil + (fund.linje > 0 ? ":" + talTekst(fund.linje) : std::string()) + ": ";
}
}  // namespace

std::string somLinje(const Fund& fund, const std::string& datMappe) {
  constexpr const char* kAlvor[] = {"fejl: ", "advarsel: ", "oplysning: "};
  return sted(fund, datMappe) + kAlvor[static_cast<int>(fund.alvor)] + fund.tekst;
}

std::vector<std::string> somLinjer(const Resultat& resultat, const std::string& datMappe,
                                   bool alle) {
  std::vector<std::string> linjer;
  for (const Fund& f : resultat.fund) {
    linjer.push_back(somLinje(f, datMappe));
    if (alle) {
      for (const Fund& foelge : f.foelger) linjer.push_back(somLinje(foelge, datMappe));
    } else if (!f.foelger.empty()) {
      linjer.push_back(sted(f, datMappe) + "... og " +
                       talTekst(static_cast<long long>(f.foelger.size())) +
                       konsol::tegnsaet::latin1TilUtf8(" f\xf8lgefejl: ") + f.foelgeArt +
                       " (--alle viser hver)");
    }
  }
  return linjer;
}

std::vector<std::string> henvisning(const Resultat& resultat, const std::string& datMappe,
                                    const std::string& tjekKommando) {
  const Optaelling o = optael(resultat);
  if (o.fejl == 0 && o.advarsler == 0) return {};
  const Alvor foerst = o.fejl > 0 ? Alvor::fejl : Alvor::advarsel;
  const auto fund = std::find_if(resultat.fund.begin(), resultat.fund.end(),
                                 [&](const Fund& f) { return f.alvor == foerst; });
  return {"verdenen har " + somTekst(o) + konsol::tegnsaet::latin1TilUtf8("; f\xf8rst: ") +
              somLinje(*fund, datMappe),
          "se dem alle med: " + tjekKommando};
}

}  // namespace tjek
