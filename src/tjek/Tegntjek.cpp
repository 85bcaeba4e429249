#include "Tegntjek.h"

#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "Filformater.h"
#include "Tegnsaet.h"
#include "Tjektekst.h"

namespace tjek {

namespace {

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
      return "\"" + tegnsaet::utf8TilLatin1(l.substr(i, n)) + "\" er skrevet i UTF-8 (" + bytes +
             "), men resten af filen er Latin-1; gem hele filen i den ene af dem";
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

}  // namespace

void Utf8Filer::taelMed(const filkodning::Afkodet& a) {
  if (a.kodning != filkodning::Kodning::utf8) return;
  ++filer;
  maerker += a.byteordensmaerke;
}

std::optional<std::string> Utf8Filer::oversigtslinje() const {
  if (filer == 0) return std::nullopt;
  return tegnsaet::latin1TilUtf8(
      "tegns\xe6t: UTF-8 i " + antal(filer, "fil", "filer") +
      (maerker > 0 ? " (" + talTekst(maerker) + " med byteordensm\xe6rke)" : "") +
      ", som spillet oms\xe6tter til sit Latin-1");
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
      p = tegnproblem(tegnsaet::utf8TilLatin1(udenCr(linje)), false);
    }
    if (!p.empty()) s.tilfoej(fil, nummer, Alvor::fejl, p);
  }
}

}  // namespace tjek
